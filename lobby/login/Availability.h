#pragma once

#include <string>

#include "lobby/shell/CheckedText.h"
#include "runtime/services/records/AccountRecords.h"

/// The form on whose behalf the server is asked. It travels as the tag of the check.
enum class Applicant { kAccount = 1, kRegistration, kUpgrade, kModification };

/// The tip of a form that is asked to go on with a phone number that it cannot use.
inline constexpr char kPhoneUnusable[] = "您的手机号码格式错误或已经被注册！";

/// Whether a phone number is well formed. One that is neither that nor empty gets a tip.
bool admitPhone(LobbyContext& context, const std::string& phone);

/// Asks the server whether a typed phone number or nickname is still free, and tells the form's text what it said.
class Availability {
public:
    Availability(LobbyContext& context, TextChecks& checks) : m_context(context), m_checks(checks) {}

    TextChecks& checks() const { return m_checks; }

    /// A text that the server cannot be asked about stays unchecked, with a tip that says why.
    void checkPhone(Applicant form, CheckedText& phone);
    void checkNickname(Applicant form, CheckedText& nickname);

    void OnCheckUserID(const CMD_GP_CheckUserIDRep& reply, int tag);
    void OnCheckNickName(const CMD_GP_CheckNickNameRep& reply, int tag);

private:
    LobbyContext& m_context;
    TextChecks& m_checks;
};
