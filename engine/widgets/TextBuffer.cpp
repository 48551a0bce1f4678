/*
 * Holds the characters, caret and selection of an edit box. The selection is all or nothing, and
 * the caret stays between 0 and the number of characters.
 */
#include "engine/widgets/TextBuffer.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace engine {

/// Keeps a careless paste into a box without a limit from stalling the screen.
constexpr std::size_t kMostCharacters = 2000;

void TextBuffer::assign(std::string_view text) {
    m_characters = decodeUtf8(text);
    moveCaretTo(m_characters.size());
}

void TextBuffer::moveCaretTo(std::size_t index) {
    m_caret = std::min(index, m_characters.size());
    m_bAllSelected = false;
}

bool TextBuffer::accepts(char32_t character) const {
    const bool isDigit = character >= U'0' && character <= U'9';
    switch (m_mode) {
        case InputMode::Numeric: return isDigit;
        case InputMode::Phone: return isDigit || character == U'+' || character == U'*' || character == U'#';
        case InputMode::Any: break;
    }
    // Even this mode refuses control characters, so a pasted line break is dropped.
    return character >= U' ' && character != U'\x7f';
}

void TextBuffer::insert(std::string_view text) {
    // Comes first, so that the selected text does not count towards the limit.
    eraseSelection();
    const std::size_t limit = m_maxLength > 0 ? m_maxLength : kMostCharacters;
    for (const char32_t character : decodeUtf8(text)) {
        // A refused character is skipped and the rest go on: "1a2" in numeric mode inserts "12".
        if (accepts(character) && m_characters.size() < limit) m_characters.insert(m_caret++, 1, character);
    }
}

void TextBuffer::eraseBackward() {
    if (!eraseSelection() && m_caret > 0) m_characters.erase(--m_caret, 1);
}

void TextBuffer::eraseForward() {
    // With the caret at the end this erases nothing.
    if (!eraseSelection()) m_characters.erase(m_caret, 1);
}

bool TextBuffer::eraseSelection() {
    if (!m_bAllSelected) return false;
    // Also puts the caret at 0 and clears the selection.
    assign({});
    return true;
}

}  // namespace engine
