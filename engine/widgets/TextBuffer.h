#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class InputMode { Any, Numeric, Phone };

/// The characters of an edit box and its caret. The selection is nothing or everything.
class TextBuffer {
public:
    void setInputMode(InputMode mode) { m_mode = mode; }
    /// In characters; 0 is no limit.
    void setMaxLength(std::size_t length) { m_maxLength = length; }

    const std::u32string& characters() const { return m_characters; }
    /// Takes the text as it is, with the caret at its end.
    void assign(std::string_view text);

    std::size_t caret() const { return m_caret; }
    void moveCaretTo(std::size_t index);
    bool isAllSelected() const { return m_bAllSelected; }
    void selectAll() { m_bAllSelected = !m_characters.empty(); }

    /// Types in place of the selection, leaving out what the input mode refuses and what does not fit.
    void insert(std::string_view text);
    void eraseBackward();
    void eraseForward();

private:
    bool accepts(char32_t character) const;
    bool eraseSelection();

    std::u32string m_characters;
    std::size_t m_caret = 0;
    std::size_t m_maxLength = 0;
    InputMode m_mode = InputMode::Any;
    bool m_bAllSelected = false;
};

}  // namespace engine
