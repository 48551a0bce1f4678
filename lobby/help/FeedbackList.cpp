/*
 * Shows the player's feedback as pairs of list items, a question and its answer, and fetches the
 * pages one after another. reload() starts at page 1, add() turns each accepted row into two
 * items, and endPage() works out the next page number, which a bounce at the bottom of the list
 * then asks for. A page number of 0 stops the requests.
 */
#include "lobby/help/FeedbackList.h"

#include "engine/text/TextLayout.h"
#include "engine/widgets/Text.h"
#include "lobby/shell/LobbyContext.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/services/WireText.h"

struct FeedbackList::Look {
    std::string_view tag;
    engine::Color color;
    float spaceBelow;
};

namespace {

constexpr std::uint32_t kRowsPerPage = 6;
constexpr float kGap = 10;

/// Puts the mark behind the last character, or on a line of its own when there is no room. Returns the height added.
float placeMark(engine::Node& mark, const engine::Text& text) {
    // The text is laid out again with the widget's own fixed size so that the width of its last
    // line can be read. lines.back() needs a line to exist; the marked texts are questions that
    // add() has found not empty.
    engine::TextStyle style = text.style();
    style.box = text.fixedSize();
    const float end = engine::layOutText(text.text(), style).lines.back().width + kGap;
    const float line = text.lineHeight();
    // With a last line of 200, the gap of 10 and a mark of 40, the mark ends at 250. It fits
    // behind a text 300 wide; in one 240 wide it goes below, at a negative y, and the item must
    // grow by one line.
    const bool fits = end + mark.size().width <= text.size().width;
    mark.setPosition(fits ? engine::Vec2{end, line / 2} : engine::Vec2{0, -line / 2});
    return fits ? 0 : line;
}

}  // namespace

FeedbackList::FeedbackList(LobbyContext& context, engine::Node& panel)
    : m_list(panel.get<engine::ListView>("listview_feedback")),
      m_emptyNote(panel.get("lbl_no_feedback")),
      m_itemPattern(panel.get("feedback_item_panel")),
      m_paging(context, OVERTIMER_FEEDBACK_PAGE,
               [](int page) { CUserCenter::sharedCUserCenter()->ToGetFeedBackResult(LobbyContext::userId(), page); }) {
    m_list.setEventCallback([this](engine::Widget&, engine::WidgetEvent event) { selectedItemEventScrollView(event); });
}

void FeedbackList::reload() {
    m_list.clear();
    m_iFeedbackPage = 1;
    m_paging.restart();
    m_paging.ask(m_iFeedbackPage);
}

void FeedbackList::add(const CMD_GP_UserFeedBackRecord& row) {
    static constexpr Look kQuestion{"yijian_31.png", {244, 233, 97}, 15};
    static constexpr Look kAnswer{"yijian_34.png", {255, 255, 255}, 36};

    if (!m_paging.takesRow()) return;
    m_emptyNote.setVisible(false);
    const std::string question = fromWire(row.question);
    if (question.empty()) return;
    const std::string answer = fromWire(row.answer);
    addItem(kQuestion, question, row.marked == 1);
    addItem(kAnswer, answer.empty() ? "暂时未答复。" : answer, false);
}

void FeedbackList::addItem(const Look& look, std::string words, bool marked) {
    engine::Node& item = m_list.appendClone(m_itemPattern);
    auto& tag = item.get<engine::Widget>("img_left_tag");
    auto& text = item.get<engine::Text>("lbl_feedback_content");
    engine::Node& mark = text.get("img_mark");
    tag.setImage(look.tag);
    text.setTextColor(look.color);
    text.setText(std::move(words));
    mark.setVisible(marked);

    // The text must be set before this, as its height depends on the words. A question 24 high
    // gives 15 + 24 = 39, or 63 when its mark needs a line of 24 for itself.
    const float height = look.spaceBelow + text.size().height + (marked ? placeMark(mark, text) : 0);
    item.setSize({item.size().width, height});
    tag.setPosition({0, height});
    text.setPosition({tag.size().width + kGap, height});
}

void FeedbackList::endPage(const CMD_GP_UserFeedBackRecordFinish& end) {
    const std::optional<int> page = m_paging.takeEnd();
    if (!page) return;
    m_list.setVisible(end.totalRows != 0);
    m_emptyNote.setVisible(end.totalRows == 0);
    m_list.refresh();

    const auto before = static_cast<std::uint32_t>(*page - 1) * kRowsPerPage;
    // With 14 records, page 2 gives 6 + 6 = 12, so page 3 follows, where 12 + 2 reaches 14 and
    // ends the list. An empty page ends it too, or a total that is never reached would keep the
    // requests going.
    const bool complete = end.pageRows == 0 || before + end.pageRows >= end.totalRows;
    m_iFeedbackPage = complete ? 0 : *page + 1;
}

void FeedbackList::selectedItemEventScrollView(engine::WidgetEvent event) {
    if (event == engine::WidgetEvent::BounceBottom && m_iFeedbackPage != 0) m_paging.ask(m_iFeedbackPage);
}
