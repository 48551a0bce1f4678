/*
 * Shows the server's activities as rows and opens the one that is tapped, either as a web page
 * over the list or as a lottery on LotteryPage. open() asks for the list, and the reply rebuilds
 * the rows together with m_vActivities. Each row's button carries the index of its entry as a tag,
 * which ties the two together.
 */
#include "lobby/activities/ActivityPage.h"

#include "runtime/services/CUserCenter.h"
#include "runtime/services/WireText.h"
#include "runtime/util/GetFormatString.h"

using namespace engine;

// Members are set up in the order of their declaration, and the list, the loading text and the
// pictures each need one that comes before them.
ActivityPage::ActivityPage(LobbyContext& context, LotteryPage& lottery)
    : LobbyPage(context),
      m_lottery(lottery),
      m_layer(node("activityNode/activityLayer")),
      m_list(m_layer.get<ListView>("ListView_activety")),
      m_loadingText(m_layer.get<Text>("Text_loading")),
      m_pictures("activity%d.png", "downLoad activity img", m_loadingText) {}

void ActivityPage::addRoutes(ClickRouter& router) {
    router.on("btn_activity", [this] { open(); }).needsNetwork();
    router.on("btn_checkmoredetail", [this](Node& button) { onClickedMoreDetail(button.tag()); });
    // The press goes to the web view first. The lobby's home is shown only when WebViewGoBack
    // returns false.
    const auto back = [this] {
        if (!m_context.web().WebViewGoBack()) m_context.showHome();
    };
    router.on("btn_back_acvity", back).needsNetwork();
}

void ActivityPage::open() {
    m_loadingText.setText("加载中…");
    m_loadingText.setVisible(true);
    m_layer.get("webPageHint").setVisible(false);
    CUserCenter::sharedCUserCenter()->ToGetActivityListReq();
    m_context.showAlone(node("activityNode"));
    // Closing the lottery also makes the list's layer visible again, so a visit starts at the list
    // even if the last one ended inside a lottery.
    m_lottery.close();
}

// LotteryPage has a hint of the same name under its own node. A visible hint here means that the
// web page was opened from this list, and so that its rows were hidden.
void ActivityPage::onNotify(int notifyId, int index) {
    Node& mark = m_layer.get("webPageHint");
    if (!WebPages::isNotOpened(notifyId, index) || !mark.isVisible()) return;
    mark.setVisible(false);
    for (Node* cell : m_list.children()) cell->setVisible(true);
}

void ActivityPage::onRespGetUserActivityList(const CMD_GP_UserActivityList& reply) {
    if (reply.result != 0) return m_context.showFadeOutTip(GetFormatString("获取活动列表失败,错误码%d", reply.result));

    m_vActivities.clear();
    m_list.clear();
    const Node& pattern = m_layer.get("Panel_item");
    std::vector<ListPictures::Cell> pictures;
    for (const tagActivityEntry& entry : reply.entries.items()) {
        const Node& cell = m_list.appendClone(pattern);
        cell.get<Text>("textTitle_info").setText(fromWire(entry.title));
        cell.get<Text>("text_info").setText(fromWire(entry.text));
        // The entry is pushed at the end of the loop, so the size is still its future index: 0 for
        // the first row, 1 for the second.
        cell.get("btn_checkmoredetail").setTag(static_cast<int>(m_vActivities.size()));
        pictures.push_back({fromWire(entry.pictureUrl), cell.get<Widget>("img_bg_title")});
        m_vActivities.push_back({entry.type, entry.state, entry.id, fromWire(entry.pageUrl)});
    }
    m_pictures.show(pictures);

    if (!m_vActivities.empty()) return;
    m_loadingText.setText("暂无活动");
    m_loadingText.setVisible(true);
}

// A negative tag turns into a huge index and is stopped by the same comparison as one that is too
// large.
void ActivityPage::onClickedMoreDetail(std::size_t index) {
    if (index >= m_vActivities.size()) return;
    m_loadingText.setVisible(false);
    const sActivityList& activity = m_vActivities[index];
    if (activity.type != ActivityType::kWebPage) return m_lottery.open(activity);

    activity.showPage(m_context.web());
    for (Node* cell : m_list.children()) cell->setVisible(false);
    m_layer.get("webPageHint").setVisible(true);
}
