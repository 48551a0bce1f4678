#pragma once

#include "lobby/activities/LotteryBoard.h"
#include "lobby/activities/sActivityList.h"
#include "lobby/lists/RecordList.h"
#include "lobby/news/Marquee.h"
#include "lobby/shell/LobbyPage.h"

/// A card lottery, in which games played earn draws. Its three tabs are the board, an introduction on the web, and the
/// player's past prizes.
class LotteryPage : public LobbyPage {
public:
    explicit LotteryPage(LobbyContext& context);

    void addRoutes(ClickRouter& router) override;
    void onNotify(int notifyId, int index) override;
    bool onBackKey() override;

    /// Asks for the lottery's details. It takes the place of the activity list once its pictures are there.
    void open(const sActivityList& activity);
    /// Gives the place back to the list.
    void close();

    void onRespGetUserActivityResult(const CMD_GP_UserActivity& reply);
    void onRespGetUserActivityLuckyResult(const CMD_GP_UserActivityLucky& reply);
    void RefreshLotteryRecord(std::span<const st_ActivityRecord> records) { m_records.show(records); }

private:
    void LoadAllImgTexture();
    void selectTab(std::string_view tab);
    void onClickedActivityLucky(int card);
    void requestRecords(int page) const;

    engine::Node& m_page;
    sActivityList m_activity;
    LotteryFiles m_files;
    LotteryBoard m_board;
    Marquee m_announcements;
    RecordList m_records;
};
