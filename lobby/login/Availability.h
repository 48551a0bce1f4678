#pragma once

#include <set>
#include <string>

#include "lobby/shell/LobbyContext.h"
#include "runtime/services/records/AccountRecords.h"

/// The form on whose behalf the server is asked. It travels as the tag of the check.
enum class Applicant { kAccount = 1, kRegistration, kUpgrade, kModification };

/// The tip of a form that is asked to go on with a phone number that it cannot use.
inline constexpr char kPhoneUnusable[] = "您的手机号码格式错误或已经被注册！";

/// Whether a phone number is well formed. One that is neither that nor empty gets a tip.
bool admitPhone(LobbyContext& context, const std::string& phone);

/// Asks the server whether a typed phone number or nickname is still free, and remembers for each form whether it was.
/// From the asking until the answer, it does not count as accepted.
class Availability {
public:
    explicit Availability(LobbyContext& context) : m_context(context) {}

    void checkPhone(Applicant form, const std::string& phone);
    void checkNickname(Applicant form, const std::string& nickname);
    void forget(Applicant form);

    bool isPhoneAccepted(Applicant form) const { return m_acceptedPhones.contains(form); }
    bool isNicknameAccepted(Applicant form) const { return m_acceptedNicknames.contains(form); }

    void OnCheckUserID(const CMD_GP_CheckUserIDRep& reply, int tag);
    void OnCheckNickName(const CMD_GP_CheckNickNameRep& reply, int tag);

private:
    LobbyContext& m_context;
    std::set<Applicant> m_acceptedPhones;
    std::set<Applicant> m_acceptedNicknames;
};
