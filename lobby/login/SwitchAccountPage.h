#pragma once

#include "lobby/login/AccountForms.h"
#include "lobby/login/LoginPage.h"

/// The player's own way to log in: by phone number and password, or as a new guest.
class SwitchAccountPage : public LobbyPage {
public:
    SwitchAccountPage(LobbyContext& context, LoginPage& login, AccountForms& forms);

    void addRoutes(ClickRouter& router) override;
    void onLoggedIn() override;

    /// Fills the phone login form in and submits it.
    void logInAs(const std::string& phone, const std::string& password);

private:
    void openPhoneLogin();
    void LoginPhone();
    void loginGuest();

    LoginPage& m_login;
    AccountForms& m_forms;
    engine::Node& m_choicePanel;
    engine::Node& m_phonePanel;
    engine::EditBox& m_phoneBox;
    engine::EditBox& m_passwordBox;
};
