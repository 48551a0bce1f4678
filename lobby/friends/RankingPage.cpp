/*
 * Fills the ranking list from server replies, a page at a time, and lets the player join or leave
 * it. open() resets and asks for page 1, each accepted row becomes a clone in the list, and the
 * end record of a page settles whether there is a further one, which touching or scrolling the
 * list then asks for. The page number, the "more" flag and the count of loaded rows carry this
 * progress between calls, while m_paging decides which rows and ends still count.
 */
#include "lobby/friends/RankingPage.h"

#include <algorithm>
#include <array>

#include "runtime/services/CUserCenter.h"
#include "runtime/services/WireText.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/session/GameRecords.h"

namespace {

using engine::Text;

constexpr std::uint32_t kMostRows = 50;
constexpr std::array kMedals{"paihang_06.png", "paihang_13.png", "paihang_15.png"};
constexpr int kOffTheList = 0;
constexpr int kOnTheList = 1;

void showPlayer(engine::Node& row, int gender, std::uint32_t beans) {
    row.get<engine::Widget>("Image_head").setImage(gender == kGenderFemale ? "player04.png" : "player03.png");
    auto& amount = row.get<Text>("Text_joybeans");
    amount.setText(std::to_string(beans));
    amount.setVisible(true);
}

}  // namespace

RankingPage::RankingPage(LobbyContext& context)
    : LobbyPage(context),
      m_page(node("rankinglistNode")),
      m_list(m_page.get<engine::ListView>("ListView_rankinglist")),
      m_ownRow(m_page.get("personNode/personPanel")),
      m_loadingText(m_page.get("Text_loading")),
      m_paging(
          context, OVERTIMER_RANKING_PAGE,
          [](int page) { CUserCenter::sharedCUserCenter()->ToGetRankinglistInfo(LobbyContext::userId(), page); },
          [this] { m_loadingText.setVisible(false); }) {
    m_list.setEventCallback([this](engine::Widget&, engine::WidgetEvent event) { selectedItemEvent(event); });
}

void RankingPage::addRoutes(ClickRouter& router) {
    const auto choose = [](bool join) {
        CUserCenter::sharedCUserCenter()->ToModifyRankingStatus(LobbyContext::userId(), join);
    };
    router.on("btn_rankinglist", [this] { open(); }).needsNetwork().needsLogin("您需要先登录才能查看排行榜哦。");
    router.on("btn_inranking", [choose] { choose(true); }).needsNetwork();
    router.on("btn_outranking", [choose] { choose(false); }).needsNetwork();
    router.on("btn_back_ranking", [this] {
        reset();
        m_context.showHome();
    });
}

bool RankingPage::onBackKey() {
    if (m_page.isVisible()) reset();
    return false;
}

void RankingPage::open() {
    reset();  // the rows of an earlier visit, and what it still awaits, are forgotten
    m_context.showAlone(m_page);
    m_loadingText.setVisible(m_paging.ask(m_iRankPage));
}

// Clearing m_bRankMore matters as much as clearing the rows: until the end of page 1 has come, a
// touch on the list asks for nothing.
void RankingPage::reset() {
    m_list.clear();
    m_iRankPage = 1;
    m_bRankMore = false;
    m_iRankLoaded = 0;
    m_paging.restart();
    m_loadingText.setVisible(false);
}

// A mouse wheel reaches the bottom without touching a row.
void RankingPage::selectedItemEvent(engine::WidgetEvent event) {
    const bool wantsMore = event == engine::WidgetEvent::ItemTouchBegan || event == engine::WidgetEvent::BounceBottom;
    // m_iRankPage moves on when the page's end record is taken, so repeated events before that
    // pass the same page number to m_paging.
    if (wantsMore && m_bRankMore) m_paging.ask(m_iRankPage);
}

void RankingPage::OnRespRankingRecord(const CMD_GP_UserRankingRecord& row) {
    if (!m_paging.takesRow()) return;
    // From the first page's end onwards the pattern holds the player's own figures, so each clone
    // must have its name, head, beans and rank overwritten here.
    engine::Node& item = m_list.appendClone(m_ownRow);
    item.get<Text>("Text_name").setText(fromWire(row.nickname));
    showPlayer(item, row.gender, row.beans);
    item.get("Image_spaceline").setVisible(row.rank != 1);

    auto& number = item.get<Text>("Text_ranking");
    number.setText(std::to_string(row.rank));
    // Ranks 1 to 3 map to indexes 0 to 2, so rank 2 shows paihang_13.png in place of its number.
    // The lower bound keeps rank 0 from indexing before the array.
    if (row.rank >= 1 && row.rank <= std::ssize(kMedals)) {
        item.get<engine::Widget>("Image_ranking").setImage(kMedals[row.rank - 1]);
        number.setVisible(false);
    }
}

void RankingPage::OnRespRankingRecordFinish(const CMD_GP_UserRankingRecordFinish& end) {
    const std::optional<int> page = m_paging.takeEnd();
    if (!page) return;
    m_loadingText.setVisible(false);
    m_iRankLoaded += end.pageRows;
    // The cap stops further requests but does not cut a page short. With 120 players and pages of
    // 20, the count goes 20, 40, 60: after 40 another page is due, after 60 none is, and all 60
    // rows stay.
    m_bRankMore = m_iRankLoaded < std::min(end.totalRows, kMostRows);
    m_iRankPage = m_bRankMore ? *page + 1 : 0;

    m_page.get<Text>("Text_updatetime").setText(fromWire(end.updateTime));
    if (end.ownRank > 0) m_ownRow.get<Text>("Text_ranking").setText(std::to_string(end.ownRank));
    showPlayer(m_ownRow, GameDataCache::sharedCache()->m_iGender, m_context.balance());
}

void RankingPage::OnRespRankingStatus(const CMD_GP_UserRepRankingStatus& reply) {
    // Any other status leaves the buttons and the image as they are.
    if (reply.status != kOnTheList && reply.status != kOffTheList) return;
    showButtonFor(reply.status == kOnTheList);
    m_page.get("Image_outRanking").setVisible(reply.status == kOffTheList);
}

void RankingPage::OnRespModifyRankingStatus(const CMD_GP_UserRepModifyRankingStatus& reply) {
    if (reply.result != kOnTheList && reply.result != kOffTheList) return m_context.showFadeOutTip("目前暂不能修改！");
    const bool joined = reply.result == kOnTheList;
    showButtonFor(joined);
    m_context.showFadeOutTip(joined ? "入榜成功！明日您将会出现在最新的榜单中。"
                                    : "出榜成功！明日您将不会出现在最新的榜单中。");
}

void RankingPage::showButtonFor(bool listed) {
    m_page.get("btn_inranking").setVisible(!listed);
    m_page.get("btn_outranking").setVisible(listed);
}
