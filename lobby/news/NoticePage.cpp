#include "lobby/news/NoticePage.h"

#include <algorithm>
#include <cmath>

#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/services/WireText.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

using namespace engine;

namespace {

constexpr int kMarqueeSeconds = 15;
constexpr std::size_t kChannelLetters = 2;
constexpr float kLinesWhenClosed = 2;

/// The tag of a row's button. The row's own tag is the notice's id.
enum RowState { kClosed, kOpen };

/// The frames of the board's sheet. The first three mark the types of notice.
enum Picture { kFirstType = 1, kLastType = 3, kArrowUp, kArrowDown, kUnreadRow, kReadRow };

void setPicture(const Node& row, std::string_view part, int picture) {
    row.get<Widget>(part).setImage(GetFormatString("liebiao (%d).png", picture));
}

std::vector<std::string> readIds() {
    return CBaseFunc::stovs(SysFunc::LoadStringData(stored::kReadNotices), ",");
}

bool isRead(int noticeId) {
    return std::ranges::count(readIds(), std::to_string(noticeId)) > 0;
}

void markRead(int noticeId) {
    if (isRead(noticeId)) return;
    std::vector<std::string> ids = readIds();
    ids.push_back(std::to_string(noticeId));
    SysFunc::SaveStringData(stored::kReadNotices, CBaseFunc::vstos(ids, ","));
}

/// The height of the lines that a closed row has no room for.
float hiddenHeight(const Node& row) {
    const auto& content = row.get<Text>("txt_notice_content");
    const TextStyle whole{.fontSize = content.style().fontSize, .box = {content.size().width, 0}};
    const float lines = std::round(measureText(content.text(), whole).height / content.lineHeight());
    return std::max(lines - kLinesWhenClosed, 0.0f) * content.lineHeight();
}

}  // namespace

NoticePage::NoticePage(LobbyContext& context)
    : LobbyPage(context),
      m_board(node("noticeNode")),
      m_list(m_board.get<ListView>("listview_notice")),
      m_rowPattern(m_board.get("item_panel")),
      m_marquee(node("lobbyPanel/marqueeBand"), "marqueeText", {.color = Color::hex(0xffe9a8)}, kMarqueeSeconds) {}

void NoticePage::addRoutes(ClickRouter& router) {
    router.shows("btn_notice", m_board).needsNetwork();
    router.hides("btn_back_notice", m_board).needsNetwork();
    router.on("btn_notice_item", [this](Node& button) { toggle(button); }).needsNetwork();
}

void NoticePage::onConnected() {
    std::string channel = SysFunc::GetChannel();
    channel.resize(channel.size() >= kChannelLetters ? kChannelLetters : 0);
    CUserCenter::sharedCUserCenter()->ToGetUserBbsPopNotice(channel);
    CUserCenter::sharedCUserCenter()->ToGetUserBbsList(channel);
}

void NoticePage::OnRespUserGetBbsListInfo(const CMD_GP_UserBbsListResult& notices) {
    m_list.clear();
    for (int index = 0; index < notices.count; ++index) addRow(notices, index);
    m_board.get("noNotices").setVisible(notices.count == 0);
    showReadMarks();
}

void NoticePage::OnRespUserGetScrollInfo(const CMD_GP_UserBbsScrollResult& marquee) {
    m_marquee.show(std::span(marquee.lines).first(marquee.count));
}

void NoticePage::addRow(const CMD_GP_UserBbsListResult& notices, std::size_t index) {
    Node& row = m_list.appendClone(m_rowPattern);
    row.setTag(static_cast<int>(notices.ids[index]));
    const int type = notices.types[index];
    setPicture(row, "img_notice_type", type >= kFirstType && type <= kLastType ? type : kFirstType);
    row.get<Text>("txt_notice_title").setText(fromWire(notices.titles[index]));
    row.get<Text>("txt_notice_time").setText(fromWire(notices.times[index]));
    row.get<Text>("txt_notice_content").setText(fromWire(notices.texts[index]));
    row.get("img_notice_showcontent").setVisible(hiddenHeight(row) > 0);
}

// The layout has the row's parts follow its height.
void NoticePage::toggle(Node& button) {
    Node& row = *button.parent();
    markRead(row.tag());
    showReadMarks();

    const bool open = button.tag() == kClosed;
    button.setTag(open ? kOpen : kClosed);
    setPicture(row, "img_notice_showcontent", open ? kArrowUp : kArrowDown);
    row.setSize({row.size().width, m_rowPattern.size().height + (open ? hiddenHeight(row) : 0)});
    m_list.refresh();
}

void NoticePage::showReadMarks() {
    int unread = 0;
    for (const Node* row : m_list.children()) {
        const bool read = isRead(row->tag());
        setPicture(*row, "btn_notice_item", read ? kReadRow : kUnreadRow);
        if (!read) ++unread;
    }
    auto& count = node<Text>("lobbyPanel/lbl_tag_notice");
    count.setText(std::to_string(unread));
    if (Node* dot = count.parent()) dot->setVisible(unread > 0);
}
