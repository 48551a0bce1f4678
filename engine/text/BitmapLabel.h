#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct BitmapFont;

/// One line of text in a font of pictures, anchored at its centre. A font is
/// `<font texture="x.png" height="20"><glyph char="0" x="0" y="0" w="8" h="20" advance="9"/>...</font>`, with its
/// texture beside it. Characters that the font lacks are left out.
class BitmapLabel : public Node {
public:
    explicit BitmapLabel(std::string text = {}, std::string_view fontFile = {});

    std::string text() const override { return m_strText; }
    void setText(std::string text);
    const std::string& fontFile() const { return m_strFontFile; }
    void setFont(std::string_view fontFile);

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<BitmapLabel>(*this); }
    void draw(Canvas& canvas) const override;

private:
    struct PlacedGlyph {
        Rect source;
        Rect area;
    };

    void layOut();

    std::string m_strText;
    std::string m_strFontFile;
    std::shared_ptr<const BitmapFont> m_pFont;
    std::vector<PlacedGlyph> m_vGlyphs;
};

}  // namespace engine
