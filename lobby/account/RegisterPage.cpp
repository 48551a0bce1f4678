/*
 * Takes a new player through registration under a phone number: first the phone and its code, then
 * the nickname and password, then the request to the server. One PhoneSignUp, bound to this page's
 * widget names, runs both forms, and the methods here decide what follows each of its checks. The
 * reply arrives in OnRegisterPhone, which logs in with what the form still holds. A registration
 * by account name is answered apart from that, in OnRegisterUserID.
 */
#include "lobby/account/RegisterPage.h"

#include "runtime/services/CUserCenter.h"
#include "runtime/services/WireText.h"

namespace {

constexpr PhoneSignUp::Names kNames{
    .applicant = Applicant::kRegistration,
    .phonePanel = "PhoneRegisterPanel",
    .sms = {.phoneBox = "img_bg_reg_phone_text",
            .codeBox = "img_bg_reg_pwd_text",
            .getCodeButton = "btn_reg_get_verifycode",
            .resendButton = "btn_reg_sendagain",
            .secondsLabel = "lbl_reg_send_time"},
    .getCodeEvent = "QX_L_ZCYZM",
    .closePhone = "btn_reg_phone_close",
    .infoPanel = "RegisterInfoPanel",
    .nicknameBox = "img_bg_reg_info_text",
    .passwordBox = "img_bg_reg_info_pwd_text",
    .manBox = "checkbox_reg_info_man",
    .womanBox = "checkbox_reg_info_woman",
    .closeInfo = "btn_reg_info_close",
};

}  // namespace

RegisterPage::RegisterPage(LobbyContext& context, LoginPage& login, SwitchAccountPage& phoneLogin, AccountPage& centre,
                           SmsVerifier& verifier, Availability& availability)
    : LobbyPage(context),
      m_login(login),
      m_phoneLogin(phoneLogin),
      m_centre(centre),
      m_signUp(context, kNames, verifier, availability) {}

void RegisterPage::addRoutes(ClickRouter& router) {
    m_signUp.addRoutes(router);
    router.shows("btn_phone_register", m_signUp.phoneForm().panel());
    router.on("btn_reg_next", [this] { m_signUp.whenPhoneChecked([this] { RegisterNextStep(); }); }).needsNetwork();
    router.on("btn_reg_info_confirm", [this] { m_signUp.whenNicknameChecked([this] { RegisterPhone(); }); })
        .needsNetwork();
}

// Runs once the phone has been checked, which is not the same as accepted, so the verdict is asked
// for before the code is looked at.
void RegisterPage::RegisterNextStep() {
    if (!m_signUp.isPhoneAccepted()) return m_context.ShowMessageBox(true, "手机号不正确或已被使用");
    m_signUp.checkCode();
}

void RegisterPage::RegisterPhone() {
    if (!m_signUp.admit()) return;
    if (CUserCenter::CheckNewPasswordError(m_signUp.password())) {
        return m_context.showFadeOutTip("密码长度必须为8-18位数字和字母组合！");
    }
    CUserCenter::sharedCUserCenter()->ToRegisterPhone(m_signUp.phone(), m_signUp.password(), m_signUp.nickname(),
                                                      m_signUp.gender());
}

// On success logInAs takes the phone and password out of the form, so clear() has to come last. A
// refusal returns before it and leaves the entries for another try.
void RegisterPage::OnRegisterPhone(const CMD_GP_RegisterRep& reply) {
    if (reply.result != 0) return m_context.ShowMessageBox(true, fromWire(reply.message));
    m_phoneLogin.logInAs(m_signUp.phone(), m_signUp.password());
    m_centre.ShowUserCenter(true);
    m_signUp.clear();
}

// The loading sign goes before the result is looked at, so that a refusal takes it down too.
void RegisterPage::OnRegisterUserID(const CMD_GP_RegisterRep& reply) {
    m_context.showLoading(false);
    if (reply.result != 0) return m_context.ShowMessageBox(true, fromWire(reply.message));
    m_login.Login();
}
