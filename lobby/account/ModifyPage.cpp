/*
 * Runs the form for a new nickname or sex. It opens with the present values, sends only what
 * differs from them, and on success logs in again so that the new values arrive with the login. An
 * edited nickname is checked for availability, with the result kept in m_nickname, and the save
 * button goes through that check first.
 */
#include "lobby/account/ModifyPage.h"

#include "lobby/login/Refusal.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/session/GameDataCache.h"

ModifyPage::ModifyPage(LobbyContext& context, LoginPage& login, Availability& availability)
    : LobbyPage(context),
      m_login(login),
      m_availability(availability),
      m_panel(node("uc_modify_panel")),
      m_nicknameBox(m_panel.get<engine::EditBox>("img_nickname")),
      m_sex(m_panel, "checkbox_man", "checkbox_woman"),
      m_nickname(availability.checks(), m_nicknameBox) {}

void ModifyPage::addRoutes(ClickRouter& router) {
    const auto open = [this] {
        m_login.setFormMode(FormMode::kModifyInfo);
        ShowModifyUserInfo(true);
    };
    router.on("btn_modify", open).needsNetwork();
    router.on("btn_save", [this] { m_nickname.whenChecked([this] { SaveModifyUserInfo(); }); }).needsNetwork().asks();
    router.onEdited(m_nicknameBox.name(), [this](engine::EditBox&) { checkNickname(); });
    m_sex.addRoutes(router);
}

void ModifyPage::ShowModifyUserInfo(bool show) {
    m_panel.setVisible(show);
    // The fields are refilled on hiding as well as on showing, so text that was typed and not
    // saved does not come back.
    m_nicknameBox.setText(m_context.player().login.nickname);
    m_sex.choose(!LobbyContext::isFemale());
}

std::string ModifyPage::newNickname() const {
    const std::string typed = m_nicknameBox.text();
    // An emptied box also gives an empty result, so clearing the nickname counts as no change.
    return typed == m_context.player().login.nickname ? "" : typed;
}

void ModifyPage::checkNickname() {
    const std::string nickname = newNickname();
    // The present name needs no check, and the result for a name typed earlier no longer applies.
    if (nickname.empty()) return m_nickname.forget();
    m_availability.checkNickname(Applicant::kModification, m_nickname);
}

void ModifyPage::SaveModifyUserInfo() {
    const std::string nickname = newNickname();
    // An unchanged nickname passes without a check, so the sex can be changed alone.
    if (!nickname.empty() && !m_nickname.isAccepted()) {
        return m_context.ShowMessageBox(true, "昵称校验未通过,请重新填写。");
    }
    // The cache holds the gender as a digit character: '1' less '0' gives 1 and then the text "1",
    // which can be compared with the choice in the form.
    const std::string presentGender = std::to_string(GameDataCache::sharedCache()->m_iGender - '0');
    const std::string gender = m_sex.gender() == presentGender ? "" : m_sex.gender();
    if (!nickname.empty() || !gender.empty()) {
        const std::string account = fromWire(m_context.player().login.account);
        CUserCenter::sharedCUserCenter()->ToModifyUserInfo(account, "", nickname, gender);
    }
    // The form closes without waiting for the reply; a refusal opens it again. This has to follow
    // the reading of the fields, since it refills them.
    ShowModifyUserInfo(false);
}

void ModifyPage::OnModifyUserInfo(const CMD_GP_ModifyUserInfoRep& reply) {
    m_context.showLoading(false);
    if (reply.result != 0) {
        ShowModifyUserInfo(true);
        return m_context.ShowMessageBox(true, refusalText(reply));
    }
    // An upgrade renames the account by the same request, and logs in by itself.
    if (m_login.formMode() == FormMode::kUpgrade) return;
    m_context.showFadeOutTip("修改成功！");
    ShowModifyUserInfo(false);
    m_login.Login();
}
