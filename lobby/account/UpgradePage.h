#pragma once

#include "lobby/home/HomePage.h"
#include "lobby/login/PhoneSignUp.h"
#include "lobby/login/SwitchAccountPage.h"

/// Turns a guest's account into one that is bound to a phone, which earns a bonus.
class UpgradePage : public LobbyPage {
public:
    UpgradePage(LobbyContext& context, LoginPage& login, SwitchAccountPage& phoneLogin, HomePage& home,
                AccountForms& forms, SmsVerifier& verifier, Availability& availability);

    void addRoutes(ClickRouter& router) override;
    void onConfig(std::string_view key, const std::string& value) override;

    void OnUpdatePhone(const CMD_GP_UpdatePhoneRep& reply);

private:
    void open();
    void showBonus(const std::string& beans);
    void checkCode();
    void UpdatePhone();

    LoginPage& m_login;
    SwitchAccountPage& m_phoneLogin;
    HomePage& m_home;
    AccountForms& m_forms;
    PhoneSignUp m_signUp;
};
