/*
 * Declares the account centre, which reads the player from the lobby context and works with the
 * login page, the home page and two sets of forms, none of which it owns.
 */
#pragma once

#include "lobby/account/ModifyPage.h"
#include "lobby/home/HomePage.h"
#include "lobby/login/AccountForms.h"

/// The account centre: who the player is, and the ways to the forms that change that.
class AccountPage : public LobbyPage {
public:
    AccountPage(LobbyContext& context, LoginPage& login, HomePage& home, ModifyPage& modify, AccountForms& forms);

    void addRoutes(ClickRouter& router) override;
    void onLoggedIn() override;
    bool onBackKey() override;

    void ShowUserCenter(bool show);
    void OnGetUserInfo(const CMD_GP_UserInfoRep& reply);

private:
    void askForUserInfo() const;
    void RefreshUserInfo();
    void showUpgradeOffer();
    void setLabel(std::string_view name, std::string text) const;

    LoginPage& m_login;
    HomePage& m_home;
    ModifyPage& m_modify;
    AccountForms& m_forms;
    // Has to stay above m_upgradeButton, which the constructor looks up inside this node.
    engine::Node& m_page;
    engine::Widget& m_upgradeButton;
};
