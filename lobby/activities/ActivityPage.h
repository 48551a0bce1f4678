#pragma once

#include <vector>

#include "engine/widgets/ListView.h"
#include "lobby/activities/LotteryPage.h"
#include "lobby/lists/ListPictures.h"

/// The list of the server's current activities, each of which is a web page or a lottery.
class ActivityPage : public LobbyPage {
public:
    ActivityPage(LobbyContext& context, LotteryPage& lottery);

    void addRoutes(ClickRouter& router) override;
    void onNotify(int notifyId, int index) override;

    void onRespGetUserActivityList(const CMD_GP_UserActivityList& reply);

private:
    void open();
    void onClickedMoreDetail(std::size_t index);

    LotteryPage& m_lottery;
    engine::Node& m_layer;
    engine::ListView& m_list;
    engine::Text& m_loadingText;
    ListPictures m_pictures;
    std::vector<sActivityList> m_vActivities;
};
