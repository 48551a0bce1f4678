#include "lobby/login/Availability.h"

#include "runtime/services/CUserCenter.h"

bool admitPhone(LobbyContext& context, const std::string& phone) {
    const bool wellFormed = !CUserCenter::CheckMobilePhoneNumberError(phone);
    if (!wellFormed && !phone.empty()) context.showFadeOutTip("手机号码格式错误！");
    return wellFormed;
}

void Availability::checkPhone(Applicant form, const std::string& phone) {
    m_acceptedPhones.erase(form);
    if (admitPhone(m_context, phone)) CUserCenter::sharedCUserCenter()->ToCheckUserID(phone, static_cast<int>(form));
}

void Availability::checkNickname(Applicant form, const std::string& nickname) {
    m_acceptedNicknames.erase(form);
    if (CUserCenter::CheckNickNameError(nickname))
        return m_context.showFadeOutTip("昵称不符合规范，请输入4-16个字符！");
    CUserCenter::sharedCUserCenter()->ToCheckNickName(nickname, static_cast<int>(form));
}

void Availability::forget(Applicant form) {
    m_acceptedPhones.erase(form);
    m_acceptedNicknames.erase(form);
}

void Availability::OnCheckUserID(const CMD_GP_CheckUserIDRep& reply, int tag) {
    const auto form = static_cast<Applicant>(tag);
    if (reply.result == 0) {
        m_acceptedPhones.insert(form);
        return;
    }
    m_acceptedPhones.erase(form);
    if (form == Applicant::kAccount) {
        m_context.showFadeOutTip("帐号已被占用，请重新输入！");
    } else if (form == Applicant::kRegistration || form == Applicant::kUpgrade) {
        m_context.showFadeOutTip("手机号已被注册，换个手机号试试吧！");
    }
}

void Availability::OnCheckNickName(const CMD_GP_CheckNickNameRep& reply, int tag) {
    const auto form = static_cast<Applicant>(tag);
    if (reply.result == 0) {
        m_acceptedNicknames.insert(form);
        return;
    }
    m_acceptedNicknames.erase(form);
    m_context.showFadeOutTip("昵称已被占用，换个更拉风的吧！");
}
