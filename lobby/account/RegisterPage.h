#pragma once

#include "lobby/account/AccountPage.h"
#include "lobby/login/PhoneSignUp.h"
#include "lobby/login/SwitchAccountPage.h"

/// Creates an account under a phone number, and logs in to it.
class RegisterPage : public LobbyPage {
public:
    RegisterPage(LobbyContext& context, LoginPage& login, SwitchAccountPage& phoneLogin, AccountPage& centre,
                 SmsVerifier& verifier, Availability& availability);

    void addRoutes(ClickRouter& router) override;

    void OnRegisterPhone(const CMD_GP_RegisterRep& reply);
    /// The result of a registration under an account name.
    void OnRegisterUserID(const CMD_GP_RegisterRep& reply);

private:
    void RegisterNextStep();
    void RegisterPhone();

    LoginPage& m_login;
    SwitchAccountPage& m_phoneLogin;
    AccountPage& m_centre;
    PhoneSignUp m_signUp;
};
