#include "lobby/login/ResetPasswordPage.h"

#include "lobby/login/Availability.h"
#include "lobby/login/Refusal.h"
#include "runtime/services/CUserCenter.h"

using engine::EditBox;

namespace {

constexpr SmsForm::Names kNames{.phoneBox = "img_bg_findpwd_phone_text",
                                .codeBox = "img_bg_verify_code",
                                .getCodeButton = "btn_findpwd_verifycode",
                                .resendButton = "btn_findpwd_sendagain",
                                .secondsLabel = "lbl_findpwd_send_time"};

}  // namespace

ResetPasswordPage::ResetPasswordPage(LobbyContext& context, LoginPage& login, SwitchAccountPage& phoneLogin,
                                     SmsVerifier& verifier)
    : LobbyPage(context),
      m_login(login),
      m_phoneLogin(phoneLogin),
      m_form(node("FindPwdPanel"), kNames, verifier),
      m_passwordBox(m_form.panel().get<EditBox>("img_bg_new_pwd")) {}

void ResetPasswordPage::addRoutes(ClickRouter& router) {
    router.shows("btn_find_pwd", m_form.panel()).needsNetwork();
    router.hides("btn_findpwd_close", m_form.panel());
    router.on(kNames.getCodeButton, [this] { sendCode(); }).needsNetwork().asks();
    router.on("btn_find_pwd_confirm", [this] { checkCode(); }).needsNetwork().asks();
    router.onEdited(kNames.phoneBox, [this](EditBox& box) { admitPhone(m_context, box.text()); });
    router.onEdited(m_passwordBox.name(), [this](EditBox& box) {
        if (const auto error = CUserCenter::CheckNewPasswordError(box.text())) m_context.showFadeOutTip(*error);
    });
}

void ResetPasswordPage::sendCode() {
    if (const auto error = CUserCenter::CheckMobilePhoneNumberError(m_form.phone())) {
        return m_context.ShowMessageBox(true, *error);
    }
    m_form.sendCode();
}

void ResetPasswordPage::checkCode() {
    if (CUserCenter::CheckMobilePhoneNumberError(m_form.phone())) return m_context.showFadeOutTip(kPhoneUnusable);
    m_form.checkCode([this] { ResetUserPasswordPhone(); });
}

void ResetPasswordPage::ResetUserPasswordPhone() {
    const std::string password = m_passwordBox.text();
    if (const auto error = CUserCenter::CheckNewPasswordError(password)) {
        return m_context.ShowMessageBox(true, "密码要求：" + *error);
    }
    // The number may have been changed while its code was being checked.
    if (!m_form.isVerified()) return m_context.ShowMessageBox(true, "手机号校验未通过,请重新填写。");
    CUserCenter::sharedCUserCenter()->ToResetPassword(m_form.phone(), m_form.code(), password);
}

void ResetPasswordPage::OnResetPassword(const CMD_GP_ResetPasswordRep& reply) {
    m_context.showLoading(false);
    if (reply.result != 0) return m_context.ShowMessageBox(true, refusalText(reply));
    if (m_login.formMode() != FormMode::kPhoneLogin) return;

    m_form.panel().setVisible(false);
    m_phoneLogin.logInAs(m_form.phone(), m_passwordBox.text());
    m_form.clear();
    m_passwordBox.setText("");
}
