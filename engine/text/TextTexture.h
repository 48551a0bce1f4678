#pragma once

#include "engine/graphics/Texture.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// The picture of a laid-out text, at whatever resolution the screen has.
class TextTexture final : public Texture {
public:
    TextTexture(TextLayout layout, const TextStyle& style);

    /// Where it goes in its label: the block of lines, and a margin for the outline and for overhanging glyphs.
    Rect area() const;

    float densityFor(float screenScale) const override { return screenScale; }

private:
    Surface make(float density) const override;

    TextLayout m_layout;
    TextStyle m_style;
};

}  // namespace engine
