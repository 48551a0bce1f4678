#include "lobby/login/SwitchAccountPage.h"

#include "lobby/login/Availability.h"
#include "runtime/services/CLoginServerDataMgr.h"
#include "runtime/services/CUserCenter.h"

using engine::EditBox;

SwitchAccountPage::SwitchAccountPage(LobbyContext& context, LoginPage& login, AccountForms& forms)
    : LobbyPage(context),
      m_login(login),
      m_forms(forms),
      m_choicePanel(node("AccountLoginPanel")),
      m_phonePanel(node("PhoneLoginPanel")),
      m_phoneBox(m_phonePanel.get<EditBox>("img_bg_phone_text")),
      m_passwordBox(m_phonePanel.get<EditBox>("img_bg_phone_pwd_text")) {}

void SwitchAccountPage::addRoutes(ClickRouter& router) {
    router.on("btn_switch_account", [this] { m_forms.open(m_choicePanel); });
    router.on("btn_login_phone", [this] { openPhoneLogin(); }).needsNetwork();
    router.on("btn_login_guest", [this] { loginGuest(); }).needsNetwork().asks();
    router.hides("btn_login_close", m_choicePanel);

    router.onEdited(m_phoneBox.name(), [this](EditBox& box) {
        const std::string phone = box.text();
        if (!phone.empty() && CUserCenter::CheckMobilePhoneNumberError(phone)) m_context.showFadeOutTip(kPhoneUnusable);
    });
    router.on("btn_phone_login", [this] { LoginPhone(); }).needsNetwork().asks();
    router.hides("btn_login_phone_close", m_phonePanel);
}

void SwitchAccountPage::onLoggedIn() {
    m_choicePanel.setVisible(false);
    m_phonePanel.setVisible(false);
}

void SwitchAccountPage::openPhoneLogin() {
    m_login.setFormMode(FormMode::kPhoneLogin);
    m_forms.open(m_phonePanel);
}

void SwitchAccountPage::logInAs(const std::string& phone, const std::string& password) {
    m_phoneBox.setText(phone);
    m_passwordBox.setText(password);
    LoginPhone();
}

void SwitchAccountPage::LoginPhone() {
    LobbyPlayer& player = m_context.player();
    player.account = m_phoneBox.text();
    player.password = m_passwordBox.text();
    if (player.account.empty() || player.password.empty()) {
        return m_context.ShowMessageBox(true, " 手机号和密码不能为空");
    }
    if (const auto error = CUserCenter::CheckMobilePhoneNumberError(player.account)) {
        return m_context.ShowMessageBox(true, *error);
    }
    if (!m_context.root().CheckConnection(true)) return;
    CLoginServerDataMgr::sharedCLoginServerDataMgr()->LoginAuto(player.account, player.password);
}

void SwitchAccountPage::loginGuest() {
    m_login.setFormMode(FormMode::kGuestLogin);
    CLoginServerDataMgr::sharedCLoginServerDataMgr()->LoginGuest();
}
