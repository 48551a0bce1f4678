/*
 * Checks a typed phone number or nickname locally, then asks the server whether it is free. Each
 * check first forgets the text's earlier verdict, and marks the text as asked only after the
 * request is sent. When a reply comes, m_checks says which text it belongs to, and that text is
 * settled as free or taken.
 */
#include "lobby/login/Availability.h"

#include "runtime/services/CUserCenter.h"
#include "runtime/services/WireText.h"

bool admitPhone(LobbyContext& context, const std::string& phone) {
    const bool wellFormed = !CUserCenter::CheckMobilePhoneNumberError(phone);
    if (!wellFormed && !phone.empty()) context.showFadeOutTip("手机号码格式错误！");
    return wellFormed;
}

void Availability::checkPhone(Applicant form, CheckedText& phone) {
    // Forgetting comes before the format check, so that a malformed number does not keep the
    // verdict of an earlier one.
    phone.forget();
    if (!admitPhone(m_context, phone.text())) return;
    CUserCenter::sharedCUserCenter()->ToCheckUserID(phone.text(), static_cast<int>(form));
    phone.asked();
}

void Availability::checkNickname(Applicant form, CheckedText& nickname) {
    nickname.forget();
    if (CUserCenter::CheckNickNameError(nickname.text()))
        return m_context.showFadeOutTip("昵称不符合规范，请输入4-16个字符！");
    CUserCenter::sharedCUserCenter()->ToCheckNickName(nickname.text(), static_cast<int>(form));
    nickname.asked();
}

// The tag is that of the last check sent, which need not be the one answered; both forms that check phones refuse
// with the same words.
void Availability::OnCheckUserID(const CMD_GP_CheckUserIDRep& reply, int tag) {
    // Without a text to answer, the reply is dropped.
    CheckedText* phone = m_checks.answer();
    if (!phone) return;
    const bool free = reply.result == 0;
    phone->settle(free);
    if (free) return;
    // The tag only picks the words of the tip; the verdict has already gone to the text that
    // m_checks named.
    const auto form = static_cast<Applicant>(tag);
    if (form == Applicant::kAccount) {
        m_context.showFadeOutTip("帐号已被占用，请重新输入！");
    } else if (form == Applicant::kRegistration || form == Applicant::kUpgrade) {
        m_context.showFadeOutTip("手机号已被注册，换个手机号试试吧！");
    }
}

void Availability::OnCheckNickName(const CMD_GP_CheckNickNameRep& reply, int /*tag*/) {
    CheckedText* nickname = m_checks.answer();
    if (!nickname) return;
    const bool free = reply.result == 0;
    nickname->settle(free);
    if (!free) m_context.showFadeOutTip("昵称已被占用，换个更拉风的吧！");
}
