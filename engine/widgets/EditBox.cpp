/*
 * Turns keyboard and touch input into edits of a character buffer and draws the result with a
 * blinking caret. Typed text, keys and pastes change m_buffer, while text still being composed
 * waits in m_composition; showEdit() then passes the buffer's characters to the base class and
 * lights the caret. arrange() lays out what is seen and works out m_caret and m_origin, on which
 * draw() and onTouch() rely. Editing lasts as long as m_outsideListener holds a value:
 * beginEditing() sets it and onBlurred() clears it.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float kPadding = 4;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.53f;
constexpr const char* kBlinkTimer = "caret";
constexpr char32_t kPasswordMark = U'*';
constexpr Color kSelection{80, 150, 255, 110};
constexpr int kBeforeTheScene = -1;

Keyboard& keyboard() {
    return Director::shared().keyboard();
}

}  // namespace

EditBox::EditBox(Size size) {
    setFixedSize(size);
    setTouchEnabled(true);
}

void EditBox::onCloned(const Node& source) {
    TextWidget::onCloned(source);
    // The copied id belongs to the source's listener. Dropping it makes the clone start out as not
    // editing.
    m_outsideListener.reset();
    m_composition.clear();
    arrange();
}

void EditBox::setText(std::string text) {
    m_buffer.assign(text);
    m_composition.clear();
    showEdit();
}

void EditBox::setPlaceholder(std::string text) {
    if (change(m_strPlaceholder, text)) arrange();
}

void EditBox::setPlaceholderColor(Color color) {
    if (change(m_placeholderColor, color)) arrange();
}

void EditBox::setPassword(bool password) {
    if (change(m_bPassword, password)) arrange();
}

void EditBox::onTouch(TouchPhase phase, const Touch& touch) {
    if (phase != TouchPhase::Ended) return;
    // The touch goes from world to box coordinates, then to those of the lines, which may be
    // shifted to show the caret.
    m_buffer.moveCaretTo(m_lines.indexAt(toLocal(touch.location) - m_origin));
    beginEditing();
}

void EditBox::beginEditing() {
    // A box that is already editing keeps its listener; a second one would overwrite the only id
    // by which the first can be removed.
    if (!isEditing()) {
        keyboard().focus(*this, {.text = [this](std::string_view text) { insert(text); },
                                 .composition = [this](std::string_view text) { compose(text); },
                                 .key = [this](Key key) { return press(key); },
                                 .blurred = [this] { onBlurred(); }});
        // The editing ends before the touch reaches a button, which therefore sees the outcome.
        const auto endWhenOutside = [this](const Touch& touch) {
            if (!hitTest(touch.location)) endEditing();
            return false;
        };
        m_outsideListener =
            listen({.began = endWhenOutside, .wouldClaim = [](Vec2) { return false; }, .priority = kBeforeTheScene});
    }
    showEdit();
}

void EditBox::endEditing() {
    // Only gives up the focus; the state is cleared in onBlurred().
    if (isEditing()) keyboard().blur();
}

void EditBox::enter(std::string_view text) {
    beginEditing();
    m_buffer.selectAll();
    insert(text);
    press(Key::Enter);
}

void EditBox::onBlurred() {
    if (!isEditing()) return;
    unlisten(*m_outsideListener);
    // From here isEditing() is false, so showEdit() below does not start the blinking again, and
    // the delegate finds the box at rest.
    m_outsideListener.reset();
    unschedule(kBlinkTimer);
    m_composition.clear();
    m_buffer.moveCaretTo(m_buffer.characters().size());
    showEdit();
    if (m_pDelegate) m_pDelegate->editBoxEditingDidEnd(*this);
    emit(WidgetEvent::EditingEnded);
}

void EditBox::insert(std::string_view text) {
    m_composition.clear();
    m_buffer.insert(text);
    showEdit();
}

void EditBox::compose(std::string_view text) {
    // Inserting nothing erases a selection, so composed text replaces it just as typed text would.
    if (!text.empty()) m_buffer.insert({});
    m_composition = decodeUtf8(text);
    showEdit();
}

bool EditBox::press(Key key) {
    if (!m_composition.empty()) return true;  // The keys are the input method's until it is done.
    switch (key) {
        case Key::Backspace: m_buffer.eraseBackward(); break;
        case Key::Delete: m_buffer.eraseForward(); break;
        // The index is unsigned, so it is raised to 1 before the subtraction: caret 5 goes to 4,
        // and caret 0 stays at 0.
        case Key::Left: m_buffer.moveCaretTo(std::max<std::size_t>(m_buffer.caret(), 1) - 1); break;
        // moveCaretTo() caps the index, so the caret stops at the end.
        case Key::Right: m_buffer.moveCaretTo(m_buffer.caret() + 1); break;
        case Key::Home: m_buffer.moveCaretTo(0); break;
        case Key::End: m_buffer.moveCaretTo(m_buffer.characters().size()); break;
        case Key::SelectAll: m_buffer.selectAll(); break;
        case Key::Copy: copyToClipboard(); break;
        case Key::Cut:
            copyToClipboard();
            m_buffer.insert({});
            break;
        case Key::Paste: m_buffer.insert(keyboard().clipboard().text()); break;
        case Key::Tab:
        case Key::Escape: endEditing(); break;
        case Key::Enter:
            endEditing();
            if (m_pDelegate) m_pDelegate->editBoxReturn(*this);
            break;
    }
    showEdit();
    return true;
}

void EditBox::copyToClipboard() const {
    if (m_buffer.isAllSelected() && !m_bPassword) keyboard().clipboard().setText(text());
}

void EditBox::showEdit() {
    TextWidget::setText(encodeUtf8(m_buffer.characters()));
    fit();
    if (!isEditing()) return;
    m_bCaretLit = true;
    schedule(kBlinkTimer, kBlinkSeconds, [this] { change(m_bCaretLit, !m_bCaretLit); });
    keyboard().setCaretRect((toWorldTransform() * Transform{.tx = m_origin.x, .ty = m_origin.y}).apply(m_caret));
}

std::u32string EditBox::shownCharacters() const {
    std::u32string shown = m_buffer.characters();
    // The composition is shown at the caret without entering the buffer: "abcd" with the caret at
    // 2 and "XY" being composed shows "abXYcd". Masking comes after this, so a password's
    // composition is starred too.
    shown.insert(m_buffer.caret(), m_composition);
    if (m_bPassword) std::ranges::fill(shown, kPasswordMark);
    return shown;
}

void EditBox::arrange() {
    const std::u32string shown = shownCharacters();
    TextStyle lettering = style();
    if (shown.empty()) lettering.color = m_placeholderColor;
    m_lines.layOut(shown.empty() ? decodeUtf8(m_strPlaceholder) : shown, lettering,
                   wraps() ? size().width - 2 * kPadding : 0);

    // The caret stands behind the composition. Without editing it counts as 0, which brings the
    // start of the text into view.
    const Vec2 caret = m_lines.caretAt(isEditing() ? m_buffer.caret() + m_composition.size() : 0);
    m_caret = {caret.x, caret.y, kCaretWidth, m_lines.lineHeight()};
    keepCaretInView();
}

void EditBox::keepCaretInView() {
    // The lines start at the padding until the caret would pass the right side. In a single-line
    // box 100 wide, a caret at 50 gives 4, and one at 150 gives -54, which shows it at 96.
    m_origin.x = std::min(kPadding, size().width - (wraps() ? 0 : kPadding) - m_caret.x);
    // Wrapped text hangs from the top and moves up once the caret's line would sink below the box.
    // A single line is centred: height 40 and line height 20 put its top at 30.
    m_origin.y = wraps() ? std::max(size().height - kPadding, -m_caret.y) : (size().height + m_caret.height) / 2;
}

void EditBox::draw(Canvas& canvas) const {
    TextWidget::draw(canvas);
    const Canvas::Scope inside(canvas, {}, shade(), Rect::of(size()));
    const Canvas::Scope amongLines(canvas, {.tx = m_origin.x, .ty = m_origin.y});
    if (m_buffer.isAllSelected()) {
        for (const Rect& area : m_lines.areasOf(0, m_buffer.characters().size())) canvas.fill(area, kSelection);
    }
    m_lines.draw(canvas);
    // Underlines the composition with a thin strip along the bottom of each area it covers.
    for (const Rect& area : m_lines.areasOf(m_buffer.caret(), m_buffer.caret() + m_composition.size())) {
        canvas.fill({area.x, area.y, area.width, kCaretWidth}, style().color);
    }
    if (isEditing() && m_bCaretLit) canvas.fill(m_caret, style().color);
}

}  // namespace engine
