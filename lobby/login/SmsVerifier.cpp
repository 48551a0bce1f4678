#include "lobby/login/SmsVerifier.h"

#include <utility>

#include "runtime/platform/NotifyIds.h"
#include "runtime/platform/SysFunc.h"

void SmsVerifier::SendValidCode(const std::string& phone) {
    SysFunc::PrintLog("uiLobby::SendValidCode");
    m_strPendingPhone = phone;
    m_states[phone] = State::kRequested;
    SysFunc::SendValideCode(phone);
}

bool SmsVerifier::CheckPhoneCode(const std::string& phone, const std::string& code, std::function<void()> verified) {
    if (!m_strPendingPhone.empty()) {
        m_context.showFadeOutTip("正在发送验证码…");
        return false;
    }
    m_strPendingPhone = phone;
    m_states[phone] = State::kUnderTest;
    m_onVerified = std::move(verified);
    SysFunc::IsValideCode(phone, code);
    return true;
}

bool SmsVerifier::isIn(State state, const std::string& phone) const {
    const auto entry = m_states.find(phone);
    return entry != m_states.end() && entry->second == state;
}

void SmsVerifier::onNotify(int notifyId, int index) {
    if (index != kIndexSucceeded && index != kIndexFailed) return;
    if (notifyId == QX_NOTIFY_ID_SEND_CODE) onCodeSent(index == kIndexSucceeded);
    if (notifyId == QX_NOTIFY_ID_CHECK_CODE) onCodeChecked(index == kIndexSucceeded);
}

void SmsVerifier::onCodeSent(bool succeeded) {
    const std::string phone = std::exchange(m_strPendingPhone, {});
    m_context.showFadeOutTip(succeeded ? "验证码已发送成功，请注意查收。" : "验证码发送失败，请稍后再试。");
    if (succeeded && !phone.empty()) m_states[phone] = State::kSent;
}

void SmsVerifier::onCodeChecked(bool succeeded) {
    const std::string phone = std::exchange(m_strPendingPhone, {});
    if (!succeeded) return m_context.showFadeOutTip("验证码错误，请重新输入。");
    // A code may have been asked for another number since, which this report says nothing about.
    if (!isIn(State::kUnderTest, phone)) return;
    m_states[phone] = State::kVerified;
    m_onVerified();
}
