/*
 * Keeps a text and its style laid out and draws them through a shared texture. The setters for
 * single fields copy the style, change it and hand it to setStyle(). A real change of style or
 * text leads to layOut(), which replaces the texture, sets the node's size and may have it
 * rasterised early. draw() uses whatever layOut() left, so a change that bypasses it would not
 * show.
 */
#include "engine/text/Label.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/UploadedTextures.h"
#include "engine/text/TextTexture.h"

namespace engine {

Label::Label(std::string text, const TextStyle& style) : m_strText(std::move(text)), m_style(style) {
    setAnchor(kCentreAnchor);
    layOut();
}

Label::Label(std::string text, float fontSize) : Label(std::move(text), TextStyle{.fontSize = fontSize}) {}

void Label::setText(std::string text) {
    if (text == m_strText) return;
    m_strText = std::move(text);
    layOut();
}

void Label::setStyle(const TextStyle& style) {
    if (change(m_style, style)) layOut();
}

void Label::setFontSize(float fontSize) {
    TextStyle style = m_style;
    style.fontSize = fontSize;
    setStyle(style);
}

void Label::setTextColor(Color color) {
    TextStyle style = m_style;
    style.color = color;
    setStyle(style);
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    TextStyle style = m_style;
    style.hAlign = horizontal;
    style.vAlign = vertical;
    setStyle(style);
}

void Label::setBox(Size box, Overflow overflow) {
    TextStyle style = m_style;
    style.box = box;
    style.overflow = overflow;
    setStyle(style);
}

void Label::layOut() {
    TextLayout layout = layOutText(m_strText, m_style);
    // Copied out first, because the next line may move the layout into the texture.
    const Size size = layout.size;
    // The texture is replaced, not altered, so a copy of this label that shares the old one keeps
    // its picture.
    m_pTexture = layout.lines.empty() ? nullptr : std::make_shared<TextTexture>(std::move(layout), m_style);
    setSize(size);
    redraw();
    rasteriseAheadFor(*this);
}

void Label::rasteriseAheadFor(Node& shower) const {
    if (m_pTexture && shower.isRunning() && !shower.isShown() && UploadedTextures::anyScreen()) {
        TextureCache::shared().decodeAhead(m_pTexture, shower);
    }
}

void Label::draw(Canvas& canvas) const {
    if (m_pTexture) canvas.drawTexture(m_pTexture, Rect::of(m_pTexture->size()), m_pTexture->area());
}

}  // namespace engine
