/*
 * Shows the account centre and keeps its labels in step with the player. Opening the page, or
 * logging in while it is open, asks the user centre for the player's record; OnGetUserInfo takes
 * the answer and refreshes the labels, the home page and the balance. Showing or hiding the page
 * also puts away the forms that belong to it.
 */
#include "lobby/account/AccountPage.h"

#include "lobby/account/MaskedPhone.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/services/WireText.h"

AccountPage::AccountPage(LobbyContext& context, LoginPage& login, HomePage& home, ModifyPage& modify,
                         AccountForms& forms)
    : LobbyPage(context),
      m_login(login),
      m_home(home),
      m_modify(modify),
      m_forms(forms),
      m_page(node("userCenterNode")),
      m_upgradeButton(m_page.get<engine::Widget>("btn_account_update")) {
    context.showBalanceIn(m_page.get<engine::Text>("lbl_beans"));
}

void AccountPage::addRoutes(ClickRouter& router) {
    const auto open = [this] {
        m_context.showAlone(m_page);
        ShowUserCenter(true);
    };
    router.on("btn_userFace", open).needsNetwork();
    router.on("btn_back_uc", [this] {
        m_context.showHome();
        ShowUserCenter(false);
    });
}

void AccountPage::onLoggedIn() {
    if (m_page.isVisible()) askForUserInfo();
    // The labels are filled at once from what the login brought. The phone number and the upgrade
    // offer wait for the reply in OnGetUserInfo.
    RefreshUserInfo();
}

bool AccountPage::onBackKey() {
    // Only the form mode is put back here. The page is not hidden, and the result is false either
    // way.
    if (m_page.isVisible()) m_login.setFormMode(FormMode::kNone);
    return false;
}

void AccountPage::ShowUserCenter(bool show) {
    m_page.setVisible(show);
    m_modify.ShowModifyUserInfo(false);
    m_forms.hideAll();
    if (!show) return m_login.setFormMode(FormMode::kNone);

    const LobbyPlayer& player = m_context.player();
    // Without a login that succeeded there is no account to ask about, so the page opens with the
    // labels it has.
    if (player.hasEverLoggedIn() && player.login.code == kSessionOk) {
        m_upgradeButton.setUsable(player.isGuest());
        askForUserInfo();
    }
    m_context.web().resetStack();
    m_context.showLoading(false);
}

void AccountPage::askForUserInfo() const {
    CUserCenter::sharedCUserCenter()->ToGetUserInfo(m_context.player().account);
}

void AccountPage::OnGetUserInfo(const CMD_GP_UserInfoRep& reply) {
    // The reply must name the present account. One that arrives after a switch to another account
    // changes neither the phone number nor the offer, while the refresh below still runs from the
    // local player.
    if (reply.result == 0 && !reply.account.empty() && fromWire(reply.account) == m_context.player().account) {
        // A number such as 12345678901 is shown as 123****8901.
        setLabel("lbl_phonenum", reply.phone.empty() ? "未绑定" : maskedPhone(fromWire(reply.phone)));
        showUpgradeOffer();
    }
    RefreshUserInfo();
    m_home.showPlayer();
    m_context.setBalance(LobbyContext::balance());
}

void AccountPage::showUpgradeOffer() {
    const LobbyPlayer& player = m_context.player();
    m_upgradeButton.setUsable(player.isGuest());
    m_page.get("img_updatebg").setVisible(player.isGuest());
    setLabel("img_updatebg/Text_update_beans", player.m_strBindBonus);
}

void AccountPage::RefreshUserInfo() {
    const LobbyPlayer& player = m_context.player();
    const bool female = LobbyContext::isFemale();
    setLabel("lbl_nickname", player.login.nickname);
    setLabel("lbl_uc_sex", female ? "女" : "男");
    setLabel("lbl_account", player.account);
    setLabel("lbl_numaccount", std::to_string(LobbyContext::userId()));
    m_page.get<engine::Widget>("img_player").setImage(female ? "player12.png" : "player11.png");
}

void AccountPage::setLabel(std::string_view name, std::string text) const {
    m_page.get<engine::Text>(name).setText(std::move(text));
}
