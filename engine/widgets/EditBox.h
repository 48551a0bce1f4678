#pragma once

#include <optional>

#include "engine/input/Keyboard.h"
#include "engine/widgets/TextBuffer.h"
#include "engine/widgets/TextLines.h"
#include "engine/widgets/TextWidget.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    /// The editing is over, for whatever reason.
    virtual void editBoxEditingDidEnd(EditBox& /*box*/) {}
    /// Follows that when the reason was the return key.
    virtual void editBoxReturn(EditBox& /*box*/) {}
};

/// One line of text that the player edits. A tap begins the editing; return, escape or a touch elsewhere ends it.
/// The input mode and the length limit hold for what is typed or pasted, not for `setText`.
class EditBox : public TextWidget {
public:
    explicit EditBox(Size size = {});

    void setText(std::string text) override;
    const std::string& placeholder() const { return m_strPlaceholder; }
    void setPlaceholder(std::string text);
    void setPlaceholderColor(Color color);
    /// In characters; 0 is no limit.
    void setMaxLength(std::size_t length) { m_buffer.setMaxLength(length); }
    void setInputMode(InputMode mode) { m_buffer.setInputMode(mode); }
    /// Shows a star for each character, and refuses to copy.
    void setPassword(bool password);
    /// The delegate must live as long as the box.
    void setDelegate(EditBoxDelegate* delegate) { m_pDelegate = delegate; }

    void beginEditing();
    void endEditing();
    bool isEditing() const { return m_outsideListener.has_value(); }
    /// As a player who taps the box, types `text` over all that is in it, and presses return.
    void enter(std::string_view text);

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<EditBox>(*this); }
    void onCloned(const Node& source) override;
    void arrange() override;
    void onTouch(TouchPhase phase, const Touch& touch) override;
    void draw(Canvas& canvas) const override;
    virtual bool wraps() const { return false; }

private:
    void insert(std::string_view text);
    void compose(std::string_view text);
    bool press(Key key);
    void copyToClipboard() const;
    void showEdit();
    void onBlurred();
    std::u32string shownCharacters() const;
    void keepCaretInView();

    TextBuffer m_buffer;
    std::u32string m_composition;
    std::string m_strPlaceholder;
    Color m_placeholderColor{150, 150, 150};
    EditBoxDelegate* m_pDelegate = nullptr;
    std::optional<ListenerId> m_outsideListener;

    TextLines m_lines;
    Vec2 m_origin;  ///< Where the lines' top left corner is in the box.
    Rect m_caret;   ///< Among the lines.
    bool m_bPassword = false;
    bool m_bCaretLit = false;
};

/// An edit box whose text wraps over several lines, from the top.
class TextField : public EditBox {
public:
    using EditBox::EditBox;

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<TextField>(*this); }
    bool wraps() const override { return true; }
};

}  // namespace engine
