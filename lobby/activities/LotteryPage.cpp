/*
 * Shows one lottery and carries messages between its board, the server and the web view. open()
 * asks for the details, the reply fills the counters and starts the picture downloads, and
 * LoadAllImgTexture swaps the activity list for this page when they are complete. A tap on a card
 * sends the request for a draw and starts the turn at the same time, and the reply is handed to
 * the board. selectTab is the one place that decides which tab's parts are visible.
 */
#include "lobby/activities/LotteryPage.h"

#include "lobby/shell/Tabs.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/services/WireText.h"
#include "runtime/util/GetFormatString.h"

using namespace engine;

namespace {

constexpr std::string_view kBoardTab = "btn_activity_info";
constexpr std::string_view kIntroductionTab = "btn_activity_introduction";
constexpr std::string_view kRecordsTab = "btn_activity_record";

constexpr int kAnnouncementSeconds = 3;
constexpr TextStyle kAnnouncementStyle{.fontSize = 21, .color = {255, 248, 160}};

constexpr RecordList::Names kRecordNames{.row = "Panel_Title",
                                         .list = "ListView_Product_2",
                                         .empty = "Text_No_recording",
                                         .previous = "ActivityPrePage",
                                         .next = "ActivityNextPage"};

CUserCenter& userCenter() {
    return *CUserCenter::sharedCUserCenter();
}

}  // namespace

// The board keeps a reference to m_files, which must therefore be declared, and so built, before
// it.
LotteryPage::LotteryPage(LobbyContext& context)
    : LobbyPage(context),
      m_page(node("activityNode/activitydetail")),
      m_files(m_page),
      m_board(m_page, m_files),
      m_announcements(m_page.get("announcementBand"), "announcementText", kAnnouncementStyle, kAnnouncementSeconds),
      m_records(context, m_page, kRecordNames, OVERTIMER_LOTTERY_RECORDS, [this](int page) { requestRecords(page); }) {}

void LotteryPage::addRoutes(ClickRouter& router) {
    router.on("btn_activity_back_detail", [this] {
        if (!m_context.web().WebViewGoBack()) close();
    });
    for (const std::string_view tab : {kBoardTab, kRecordsTab}) {
        router.on(tab, [this, tab] {
            // While WebViewGoBack returns true, the press has been spent on the web view and the
            // tab stays. The introduction tab has no such test because it opens the web page
            // itself.
            if (!m_context.web().WebViewGoBack()) selectTab(tab);
        });
    }
    router.on(kIntroductionTab, [this] { selectTab(kIntroductionTab); }).reports("QX_L_HD");

    // The tag is the card's number. The board counts cards from 1, so the tags have to run from 1
    // to 8.
    router.on("img_card", [this](Node& card) { onClickedActivityLucky(card.tag()); }).asks();
    for (const std::string_view resultPanel : {"clickLuckyPannel", "clickUnluckyPannel"}) {
        router.onTouch(resultPanel, [this](Widget&, TouchPhase phase) {
            // Touching the result ends the draw and lays the cards face down, which is what allows
            // the next tap on a card.
            if (phase == TouchPhase::Ended) m_board.RefreshLotteryPannel();
        });
    }
    m_records.addRoutes(router);
}

bool LotteryPage::onBackKey() {
    close();
    return false;
}

void LotteryPage::open(const sActivityList& activity) {
    // A copy, since the caller's entry lives in a list that is emptied by the next reply.
    m_activity = activity;
    // Pictures of a lottery opened earlier may still be on their way. Without this their arrival
    // would bring up the page while the new details are awaited.
    m_files.stopWaiting();
    userCenter().ToGetUserActivityReq(activity.id, LobbyContext::userId());
    m_context.showLoading(true, true);
}

// ActivityPage also calls this when no lottery is open, so each step has to do no harm on a page
// that is already closed.
void LotteryPage::close() {
    m_files.stopWaiting();
    m_board.endDraw();
    m_page.setVisible(false);
    node("activityNode/activityLayer").setVisible(true);
}

void LotteryPage::onRespGetUserActivityResult(const CMD_GP_UserActivity& reply) {
    if (reply.result != 0)
        return m_context.showFadeOutTip(GetFormatString("查询活动信息失败，错误码(%d)", reply.result));
    // The player may have opened another activity or changed accounts since the request, and such
    // a reply must not fill this page.
    if (reply.userId != LobbyContext::userId() || reply.activityId != m_activity.id) return;
    // The counters have to be set before the pictures are fetched. When all files are already
    // there, LoadAllImgTexture runs inside fetchBoard and shows the counters at once.
    m_board.setCounters(reply.parameters.view());
    m_announcements.show(reply.lines.items());
    m_files.fetchBoard(fromWire(reply.names), [this] { LoadAllImgTexture(); });
}

void LotteryPage::LoadAllImgTexture() {
    m_context.showLoading(false);
    node("activityNode/activityLayer").setVisible(false);
    m_page.setVisible(true);
    m_page.get<Widget>("activity_bg").setImage(m_files.background());
    m_board.RefreshLotteryPannel();
    selectTab(kBoardTab);
}

void LotteryPage::onNotify(int notifyId, int index) {
    if (WebPages::isNotOpened(notifyId, index) && m_page.get("webPageHint").isVisible()) selectTab(kBoardTab);
}

void LotteryPage::selectTab(std::string_view tab) {
    showHelpBtns(tab, m_page);
    // A result left open would otherwise lie over the chosen tab. A card that is still turning is
    // not disturbed.
    if (m_board.showsResult()) m_board.RefreshLotteryPannel();
    // In spite of its name, this node belongs to the board's tab and not to the introduction.
    m_page.get("activity_Introduction").setVisible(tab == kBoardTab);
    m_page.get("webPageHint").setVisible(tab == kIntroductionTab);
    m_records.close();
    if (tab == kRecordsTab) m_records.open();
    if (tab == kIntroductionTab) m_activity.showPage(m_context.web());
}

void LotteryPage::onClickedActivityLucky(int card) {
    if (m_activity.state == ActivityState::kNotStarted) return m_context.showFadeOutTip("活动暂未开始!");
    if (m_activity.state == ActivityState::kEnded) return m_context.showFadeOutTip("活动已结束!");
    // Tested before the count of draws. After the last draw the count is 0 while its prize is
    // still shown, and a tap then is ignored without telling the player to earn more draws.
    if (m_board.isDrawing()) return;
    if (!m_board.hasDrawsLeft()) return m_context.showFadeOutTip("您暂无抽奖次数，快去玩游戏吧！");
    userCenter().ToGetUserActivityLuckyReq(m_activity.id, LobbyContext::userId());
    m_board.PlayRotaCard(card);
}

// A failed draw puts the tapped card back and leaves the count of draws alone, since only
// showResult lowers it. Beans won are added to the balance at once, without waiting for the prize
// panel.
void LotteryPage::onRespGetUserActivityLuckyResult(const CMD_GP_UserActivityLucky& reply) {
    if (reply.result != 0) {
        m_context.showFadeOutTip(GetFormatString("抽奖失败！错误码(%d)", reply.result));
        return m_board.endDraw();
    }
    m_board.showResult(reply);
    if (reply.beans != 0) m_context.setBalance(LobbyContext::balance() + reply.beans);
}

void LotteryPage::requestRecords(int page) const {
    userCenter().ToGetUserActivityRecordReq(page, LobbyContext::userId(), m_activity.id);
}
