#pragma once

#include "runtime/services/records/AccountRecords.h"
#include "tools/practice/PracticeServer.h"

namespace practice {

/// Registration, the upgrade of a guest, the account centre and the real-name check.
///
/// SMS codes are a matter between the client and its host, so a password reset that carries any code is believed.
/// Of a real-name check only the name is kept.
class AccountDesk final : public Desk {
public:
    explicit AccountDesk(PracticeServer& server);

private:
    /// Why a request is refused, in words for the player; none when it has been carried out.
    using Refusal = std::optional<std::string>;

    void checkAccount(Peer& peer, const CMD_GP_CheckUserIDReq& request);
    void checkNickname(Peer& peer, const CMD_GP_CheckNickNameReq& request);
    void registerAccount(Peer& peer, const CMD_GP_RegisterReq& request);
    void upgrade(Peer& peer, const CMD_GP_UpdatePhoneReq& request);
    void modify(Peer& peer, const CMD_GP_ModifyUserInfoReq& request);
    void resetPassword(Peer& peer, const CMD_GP_ResetPasswordReq& request);
    void describe(Peer& peer, const CMD_GP_UserInfoReq& request);
    void tellLegalName(Peer& peer, const CMD_GP_UserInfoIDCARDReq& request);
    void verifyLegalName(Peer& peer, const CMD_GP_UserAuthenticationReq& request);

    Refusal tryToRegister(const CMD_GP_RegisterReq& request);
    Refusal tryToUpgrade(const Peer& peer, const CMD_GP_UpdatePhoneReq& request);
    Refusal tryToModify(const Peer& peer, const CMD_GP_ModifyUserInfoReq& request);
    Refusal tryToReset(const CMD_GP_ResetPasswordReq& request);

    Refusal refusalOfLogin(std::string_view login, bool isPhone) const;
    Refusal refusalOfNickname(std::string_view nickname) const;
    std::optional<Account> ownAccount(const Peer& peer, const FixedText<32>& login) const;
};

}  // namespace practice
