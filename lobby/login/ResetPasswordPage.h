#pragma once

#include "lobby/login/SmsForm.h"
#include "lobby/login/SwitchAccountPage.h"
#include "runtime/services/records/AccountRecords.h"

/// Gives the holder of a phone a new password for its account, and logs in with that.
class ResetPasswordPage : public LobbyPage {
public:
    ResetPasswordPage(LobbyContext& context, LoginPage& login, SwitchAccountPage& phoneLogin, SmsVerifier& verifier);

    void addRoutes(ClickRouter& router) override;

    void OnResetPassword(const CMD_GP_ResetPasswordRep& reply);

private:
    void sendCode();
    void checkCode();
    void ResetUserPasswordPhone();

    LoginPage& m_login;
    SwitchAccountPage& m_phoneLogin;
    SmsForm m_form;
    engine::EditBox& m_passwordBox;
};
