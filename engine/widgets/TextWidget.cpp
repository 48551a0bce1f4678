/*
 * Keeps a text and its style, and refits the widget when `change` returns true for either.
 */
#include "engine/widgets/TextWidget.h"

namespace engine {

void TextWidget::setText(std::string text) {
    if (change(m_strText, text)) fit();
}

void TextWidget::setStyle(const TextStyle& style) {
    TextStyle unboxed = style;
    // Cleared first, so that a different box alone causes no refit.
    unboxed.box = {};
    if (change(m_style, unboxed)) fit();
}

void TextWidget::setFontSize(float fontSize) {
    if (change(m_style.fontSize, fontSize)) fit();
}

void TextWidget::setTextColor(Color color) {
    if (change(m_style.color, color)) fit();
}

}  // namespace engine
