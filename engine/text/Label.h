#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace engine {

class TextTexture;

/// Text in the system font, anchored at its centre. Its size is that of its box, or else of its text. It is rasterised
/// when first drawn after a change, at the screen's own resolution, unless it was changed while hidden.
class Label : public Node {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});
    Label(std::string text, float fontSize);

    std::string text() const override { return m_strText; }
    void setText(std::string text);

    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style);
    void setFontSize(float fontSize);
    void setTextColor(Color color);
    void setAlignment(HAlign horizontal, VAlign vertical);
    void setBox(Size box, Overflow overflow = Overflow::Wrap);

    /// Rasterises the text on the background thread if `shower`, the node that draws it, is on the running scene but
    /// hidden: a panel that is filled before it opens then costs the frame that opens it no text.
    void rasteriseAheadFor(Node& shower) const;

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<Label>(*this); }
    void draw(Canvas& canvas) const override;

private:
    void layOut();

    std::string m_strText;
    TextStyle m_style;
    std::shared_ptr<const TextTexture> m_pTexture;
};

}  // namespace engine
