#pragma once

#include "lobby/tasks/AwardPage.h"

/// The daily sign-in, whose awards grow over a cycle of five days.
class SignInPage : public LobbyPage {
public:
    SignInPage(LobbyContext& context, AwardPage& awards);

    void addRoutes(ClickRouter& router) override;
    void onConfig(std::string_view key, const std::string& value) override;

    void OnRespSignIn(const st_SignIn& reply);
    static bool IsTodaySignin();
    /// Brings the sign-in row of the task page up to date.
    void refreshRow();
    void ShowCheckInBox(bool show, int day = 0);

private:
    static void OnBtnSignIn();

    AwardPage& m_awards;
    engine::Node& m_row;
    engine::Node& m_box;
};
