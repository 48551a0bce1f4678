/*
 * Types, presses keys and taps in an edit box, then checks its text, its caret and what its
 * delegate was told. The fixture is itself the delegate and writes endings and returns into
 * `heard`, next to the clicks of buttons. Its constructor taps the box, so each test starts with
 * the keyboard already focused there.
 */
#include "tests/engine/widgets/WidgetStage.h"

namespace engine {
namespace {

class EditBoxTest : public WidgetStage, public EditBoxDelegate {
protected:
    EditBoxTest() {
        box.setDelegate(this);
        finger.tap({100, 20});
    }

    void editBoxEditingDidEnd(EditBox& sender) override { heard += "end:" + sender.text() + " "; }
    void editBoxReturn(EditBox&) override { heard += "return "; }

    void press(std::initializer_list<Key> keys) {
        for (const Key key : keys) director.pressKey(key);
    }

    // Built before the constructor's body, which needs it for the delegate and the tap, and after
    // the base class has started a scene to put it in.
    EditBox& box = put<EditBox>(scene(), {0, 0, 300, 40});
    Keyboard& keyboard = director.keyboard();
};

TEST_F(EditBoxTest, EditsAndLimitsByCharacters) {
    box.setMaxLength(4);
    keyboard.type("牌a😀");
    press({Key::Left, Key::Backspace});
    // The box holds two characters here, with the caret between them. The line break and the
    // broken byte are dropped, the next two characters fill the limit of 4, and the last is
    // refused.
    keyboard.type("一\n\xff二三");
    EXPECT_EQ(box.text(), "牌一二😀");
    // Left and Backspace at the start, and Right and Delete at the end, change nothing; only the
    // first Delete removes a character. Enter ends the editing before it reports the return.
    press({Key::Home, Key::Left, Key::Backspace, Key::Delete, Key::End, Key::Right, Key::Delete, Key::Enter});
    EXPECT_EQ(heard, "end:一二😀 return ");
}

TEST_F(EditBoxTest, ATapPutsTheCaretBetweenTheNearestCharacters) {
    box.setFontSize(20);
    box.setText("一二三");
    // At size 20 the places between characters are 20 apart, so the tap falls nearest to 40, after
    // the second character.
    finger.tap({4 + 38, 20});
    keyboard.type("x");
    EXPECT_EQ(box.text(), "一二x三");
}

TEST_F(EditBoxTest, ACompositionIsNotTextUntilItIsCommitted) {
    keyboard.type("a");
    const float caret = keyboard.caretRect().x;
    keyboard.compose("ni hao");
    // While a composition is open these keys belong to it: Backspace leaves the "a" alone and
    // Enter does not end the editing.
    press({Key::Backspace, Key::Enter});
    EXPECT_EQ(box.text(), "a");
    EXPECT_GT(keyboard.caretRect().x, caret);
    keyboard.type("你好");
    keyboard.compose("ma");
    // Typing replaced the first composition, but this one was never committed and is dropped.
    box.endEditing();
    EXPECT_EQ(heard, "end:a你好 ");
}

TEST_F(EditBoxTest, PastingIsFilteredAndAPasswordIsNeitherShownNorCopied) {
    box.setInputMode(InputMode::Numeric);
    keyboard.type("9");
    keyboard.clipboard().setText("-1 2x3");
    // Pasting over the selection replaces the 9 and keeps only the digits of the clipboard's text.
    press({Key::SelectAll, Key::Paste});
    EXPECT_EQ(box.text(), "123");

    box.setPassword(true);
    box.setText("WWW");
    const float wide = keyboard.caretRect().x;
    box.setText("iii");
    // The widest and the narrowest letters put the caret at the same place, so its position gives
    // nothing away about the password.
    EXPECT_EQ(keyboard.caretRect().x, wide);
    press({Key::SelectAll, Key::Cut});
    EXPECT_EQ(keyboard.clipboard().text(), "-1 2x3");
}

TEST_F(EditBoxTest, EditingEndsBeforeAButtonIsClickedAndWhenTheBoxIsHidden) {
    putButton(scene(), "send ", {400, 0, 100, 40});
    keyboard.type("a");
    finger.tap({450, 20});
    // The tap on the button has ended the editing, so this text goes nowhere, as the second
    // "end:a" confirms.
    keyboard.type("lost");
    box.beginEditing();
    box.setVisible(false);
    wait(1);
    EXPECT_EQ(heard, "end:a send end:a ");
}

TEST_F(EditBoxTest, TheCaretStaysInsideABoxThatScrollsAndAFieldThatWraps) {
    EditBox& field = put<TextField>(scene(), {400, 0, 300, 90});
    for (EditBox* editor : {&box, &field}) {
        editor->beginEditing();
        keyboard.type(std::string(200, 'w'));
        EXPECT_TRUE(editor->worldRect().contains(keyboard.caretRect().centre()));
    }
    // The wrapped field was edited last. Its lower edge is at y = 0, so the caret's line rests on
    // the bottom of the view.
    EXPECT_EQ(keyboard.caretRect().y, 0);
}

}  // namespace
}  // namespace engine
