#include "lobby/login/PhoneSignUp.h"

#include "runtime/services/CUserCenter.h"

using engine::EditBox;

PhoneSignUp::PhoneSignUp(LobbyContext& context, const Names& names, SmsVerifier& verifier, Availability& availability)
    : m_context(context),
      m_names(names),
      m_availability(availability),
      m_phoneForm(context.root().get(names.phonePanel), names.sms, verifier),
      m_infoPanel(context.root().get(names.infoPanel)),
      m_nicknameBox(m_infoPanel.get<EditBox>(names.nicknameBox)),
      m_passwordBox(m_infoPanel.get<EditBox>(names.passwordBox)),
      m_sex(m_infoPanel, names.manBox, names.womanBox),
      m_phone(availability.checks(), m_phoneForm.phoneBox()),
      m_nickname(availability.checks(), m_nicknameBox) {}

void PhoneSignUp::addRoutes(ClickRouter& router) {
    router.onEdited(m_names.sms.phoneBox, [this](EditBox&) { m_availability.checkPhone(m_names.applicant, m_phone); });
    router.on(m_names.sms.getCodeButton, [this] { whenPhoneChecked([this] { sendCode(); }); })
        .needsNetwork()
        .reports(m_names.getCodeEvent);
    router.hides(m_names.closePhone, m_phoneForm.panel());

    router.onEdited(m_names.nicknameBox,
                    [this](EditBox&) { m_availability.checkNickname(m_names.applicant, m_nickname); });
    router.onEdited(m_names.passwordBox, [this](EditBox&) {
        if (CUserCenter::CheckNewPasswordError(password())) m_context.showFadeOutTip("请输入8-18位数字或字母!");
    });
    m_sex.addRoutes(router);
    router.hides(m_names.closeInfo, m_infoPanel);
}

void PhoneSignUp::sendCode() {
    if (!isPhoneAccepted()) return m_context.showFadeOutTip(kPhoneUnusable);
    m_phoneForm.sendCode();
}

void PhoneSignUp::checkCode() {
    m_phoneForm.checkCode([this] {
        m_phoneForm.panel().setVisible(false);
        m_infoPanel.setVisible(true);
    });
}

bool PhoneSignUp::admit() const {
    if (!isPhoneAccepted() || !m_phoneForm.isVerified()) {
        m_context.ShowMessageBox(true, "手机号校验未通过,请重新填写。");
        return false;
    }
    if (!m_nickname.isAccepted()) {
        m_context.ShowMessageBox(true, "您输入的昵称不符合规范，请重新输入！");
        return false;
    }
    return true;
}

void PhoneSignUp::clear() {
    m_phoneForm.clear();
    m_nicknameBox.setText("");
    m_phone.forget();
    m_nickname.forget();
}
