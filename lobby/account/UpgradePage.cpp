/*
 * Binds a guest's account to a phone number in the same two steps as a registration, but with its
 * own widgets and its own request. The buttons that lead here all end in open(), which puts the
 * login page into upgrade mode and shows the phone form. After the code come the nickname and
 * password, and UpdatePhone sends them with the guest's present account name. When the server
 * agrees, OnUpdatePhone renames the account in the stored user information, logs in under the
 * phone and asks for the award.
 */
#include "lobby/account/UpgradePage.h"

#include "lobby/login/Refusal.h"
#include "runtime/services/Awards.h"
#include "runtime/services/CExchange.h"
#include "runtime/services/CUserCenter.h"

namespace {

constexpr PhoneSignUp::Names kNames{
    .applicant = Applicant::kUpgrade,
    .phonePanel = "UpdateAccountPanel",
    .sms = {.phoneBox = "img_bg_update_phone_text",
            .codeBox = "img_bg_update_verifycode_txt",
            .getCodeButton = "btn_update_verifycode",
            .resendButton = "btn_update_sendagain",
            .secondsLabel = "lbl_update_send_time"},
    .getCodeEvent = "QX_L_SJYZM",
    .closePhone = "btn_update_close",
    .infoPanel = "UpdateInfoPanel",
    .nicknameBox = "img_bg_update_info_text",
    .passwordBox = "img_bg_update_info_pwd_text",
    .manBox = "checkbox_update_info_man",
    .womanBox = "checkbox_update_info_woman",
    .closeInfo = "btn_update_info_close",
};

}  // namespace

UpgradePage::UpgradePage(LobbyContext& context, LoginPage& login, SwitchAccountPage& phoneLogin, HomePage& home,
                         AccountForms& forms, SmsVerifier& verifier, Availability& availability)
    : LobbyPage(context),
      m_login(login),
      m_phoneLogin(phoneLogin),
      m_home(home),
      m_forms(forms),
      m_signUp(context, kNames, verifier, availability) {
    // Shows the bonus already known to the player's record. A later "sj" entry in onConfig
    // overwrites the text.
    showBonus(context.player().m_strBindBonus);
}

void UpgradePage::addRoutes(ClickRouter& router) {
    m_signUp.addRoutes(router);
    router.on("btn_account_update", [this] { open(); });
    router.on("btn_sys_update", [this] { open(); });
    // This button sits in the exit prompt, which has to go before the form opens.
    router.on("btn_continue_update_game", [this] {
        m_home.hideExit();
        open();
    });
    router.on("btn_update_next", [this] { m_signUp.whenPhoneChecked([this] { checkCode(); }); }).needsNetwork();
    router.on("btn_update_info_confirm", [this] { m_signUp.whenNicknameChecked([this] { UpdatePhone(); }); })
        .needsNetwork();
}

void UpgradePage::onConfig(std::string_view key, const std::string& value) {
    if (key == "sj") showBonus(value);
}

void UpgradePage::showBonus(const std::string& beans) {
    node<engine::Text>("UpdateAccountPanel/text_gain_beans")
        .setText("成功绑定即可获赠" + beans + "欢乐豆，与之前游客账户欢乐豆相加。");
}

// The mode is set before the form is shown, so the form never appears while the login page is
// still in another mode.
void UpgradePage::open() {
    m_login.setFormMode(FormMode::kUpgrade);
    m_forms.open(m_signUp.phoneForm().panel());
}

void UpgradePage::checkCode() {
    if (!m_signUp.isPhoneAccepted()) return m_context.showFadeOutTip(kPhoneUnusable);
    m_signUp.checkCode();
}

// Nothing is sent until admit() agrees and the password passes. Here the checker's own text is
// shown to the player, so the returned error is kept and not just tested.
void UpgradePage::UpdatePhone() {
    if (!m_signUp.admit()) return;
    if (const auto error = CUserCenter::CheckNewPasswordError(m_signUp.password())) {
        return m_context.ShowMessageBox(true, "密码要求：" + *error);
    }
    CUserCenter::sharedCUserCenter()->ToUpdatePhone(m_signUp.phone(), m_context.player().account, m_signUp.password(),
                                                    m_signUp.nickname(), m_signUp.gender());
}

// A refusal leaves the info panel open with its entries. On success the guest's old name is copied
// out first, because it is the key under which the stored entry is found, and the login under the
// phone only starts after that.
void UpgradePage::OnUpdatePhone(const CMD_GP_UpdatePhoneRep& reply) {
    if (reply.result != 0) return m_context.ShowMessageBox(true, refusalText(reply));
    m_signUp.infoPanel().setVisible(false);
    const std::string guestAccount = fromWire(m_context.player().login.account);
    CUserCenter::sharedCUserCenter()->ToModifyUserInfo(guestAccount, fromWire(reply.account), "", "");
    m_signUp.phoneForm().clearCode();
    // Phone and password are read from the form here, so they must not be cleared earlier in this
    // method. Only the code is.
    m_phoneLogin.logInAs(m_signUp.phone(), m_signUp.password());
    CExchange::sharedCExchange()->GetAward(kAwardAccountUpgraded);
}
