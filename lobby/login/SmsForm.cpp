#include "lobby/login/SmsForm.h"

namespace {

constexpr int kResendSeconds = 60;

}  // namespace

SmsForm::SmsForm(engine::Node& panel, const Names& names, SmsVerifier& verifier)
    : m_verifier(verifier),
      m_panel(panel),
      m_phoneBox(panel.get<engine::EditBox>(names.phoneBox)),
      m_codeBox(panel.get<engine::EditBox>(names.codeBox)),
      m_getCodeButton(panel.get(names.getCodeButton)),
      m_resendButton(panel.get(names.resendButton)),
      m_secondsLabel(panel.get<engine::Text>(names.secondsLabel)) {
    stopCountdown();
}

void SmsForm::sendCode() {
    m_verifier.SendValidCode(phone());
    m_getCodeButton.setVisible(false);
    m_resendButton.setVisible(true);
    const auto follow = [this](jishiqi& countdown, jishiqi_type event, const TimerValue&) {
        jishiqiCallback(countdown, event);
    };
    m_pCountdown = m_resendButton.addChild(jishiqi::create(follow, 0, kResendSeconds));
    m_pCountdown->setName("jishiqi");
}

void SmsForm::checkCode(std::function<void()> next) {
    auto moveOn = [this, next = std::move(next)] {
        if (m_panel.isShown()) next();
    };
    if (m_verifier.CheckPhoneCode(phone(), code(), std::move(moveOn))) stopCountdown();
}

void SmsForm::clear() {
    m_phoneBox.setText("");
    clearCode();
}

void SmsForm::jishiqiCallback(const jishiqi& countdown, jishiqi_type event) {
    if (event == JISHIQI_END) return stopCountdown();
    m_secondsLabel.setText(std::to_string(countdown.getMiao()));
}

void SmsForm::stopCountdown() {
    if (m_pCountdown) m_pCountdown->removeFromParent();
    m_resendButton.setVisible(false);
    m_secondsLabel.setText(std::to_string(kResendSeconds));
    m_getCodeButton.setVisible(true);
}
