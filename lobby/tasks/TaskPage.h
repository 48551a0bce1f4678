#pragma once

#include <array>

#include "lobby/home/RoomsPage.h"
#include "lobby/tasks/GameTasks.h"
#include "lobby/tasks/SharePage.h"
#include "lobby/tasks/SignInPage.h"

/// The task page with its two tabs, and the mark on its button. The sign-in and the shares keep their own rows.
class TaskPage : public LobbyPage {
public:
    TaskPage(LobbyContext& context, RoomsPage& rooms, AwardPage& awards, SignInPage& signIn, SharePage& sharing);

    void addRoutes(ClickRouter& router) override;
    void onLoggedIn() override;
    void onConfig(std::string_view key, const std::string& value) override;

    void OnRespSignIn(const st_SignIn& reply);
    void OnRespGetAward(const st_GetAward& reply);
    void OnRespUserGetTaskInfo(std::string_view counters);

private:
    void addRoutes(ClickRouter& router, const GameTasks& tasks);
    void open();
    void showTab(bool system);
    void RefreshTaskStatus();
    void RefreshTaskStatusTip();
    void RefresSysTaskPanel();

    RoomsPage& m_rooms;
    AwardPage& m_awards;
    SignInPage& m_signIn;
    SharePage& m_sharing;
    engine::Node& m_panel;
    std::array<GameTasks, 2> m_games;
};
