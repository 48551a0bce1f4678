#pragma once

#include "engine/widgets/ListView.h"
#include "lobby/lists/ListPaging.h"
#include "lobby/shell/LobbyPage.h"
#include "runtime/services/records/RankingRecords.h"

/// The players with the most beans, a page at a time, above the player's own place. The player may stay off the list.
class RankingPage : public LobbyPage {
public:
    explicit RankingPage(LobbyContext& context);

    void addRoutes(ClickRouter& router) override;
    bool onBackKey() override;

    void OnRespRankingRecord(const CMD_GP_UserRankingRecord& row);
    void OnRespRankingRecordFinish(const CMD_GP_UserRankingRecordFinish& end);
    void OnRespRankingStatus(const CMD_GP_UserRepRankingStatus& reply);
    void OnRespModifyRankingStatus(const CMD_GP_UserRepModifyRankingStatus& reply);

private:
    void open();
    void reset();
    void selectedItemEvent(engine::WidgetEvent event);
    void showButtonFor(bool listed);

    engine::Node& m_page;
    engine::ListView& m_list;
    /// The pattern of the list's rows, too.
    engine::Node& m_ownRow;
    /// Shown until the first page has come.
    engine::Node& m_loadingText;
    /// The page to ask for next; 0 once the list is complete.
    int m_iRankPage = 1;
    /// There is a further page.
    bool m_bRankMore = false;
    std::uint64_t m_iRankLoaded = 0;
    ListPaging m_paging;
};
