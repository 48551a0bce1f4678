/*
 * Sizes and draws text through a label that each widget holds. Text measures and draws with the
 * same shownStyle(), so its size and its letters agree; BitmapText keeps its string in the label
 * itself and calls fit() after changing it.
 */
#include "engine/widgets/Text.h"

namespace engine {

Text::Text(std::string text, const TextStyle& style) {
    setStyle(style);
    setText(std::move(text));
}

void Text::setMaxWidth(float width) {
    if (change(m_maxWidth, width)) fit();
}

float Text::lineHeight() const {
    const TextStyle letters{.fontSize = style().fontSize, .bold = style().bold};
    // The difference between two lines and one is what a further line adds.
    return measureText("x\nx", letters).height - measureText("x", letters).height;
}

TextStyle Text::shownStyle() const {
    TextStyle shown = style();
    shown.box = fixedSize();
    if (m_maxWidth <= 0 || shown.box.width > 0) return shown;
    // With a maximum of 100, text measuring 150 by 20 gets a box of 100 by 20 and shrinks into it.
    if (const Size needed = unwrappedSize(); needed.width > m_maxWidth) {
        shown.box = {m_maxWidth, needed.height};
        shown.overflow = Overflow::Shrink;
        shown.vAlign = VAlign::Centre;
    }
    return shown;
}

void Text::arrange() {
    m_label.setStyle(shownStyle());
    m_label.setText(text());
    m_label.rasteriseAheadFor(*this);
}

BitmapText::BitmapText(std::string text, std::string_view fontFile) : m_label(std::move(text), fontFile) {
    fit();
}

void BitmapText::setText(std::string text) {
    if (text == m_label.text()) return;
    m_label.setText(std::move(text));
    fit();
}

void BitmapText::setFont(std::string_view fontFile) {
    m_label.setFont(fontFile);
    fit();
}

}  // namespace engine
