#include "tools/practice/desks/AccountDesk.h"

#include "runtime/services/CUserCenter.h"
#include "runtime/services/WireText.h"
#include "runtime/util/cCheckIdCard.h"

namespace practice {
namespace {

constexpr std::int16_t kRefused = 1;
constexpr char kNotYourAccount[] = "帐号信息不匹配";

template <class Reply>
void answer(Peer& peer, Reply reply, const std::optional<std::string>& refusal) {
    if (refusal) {
        reply.result = kRefused;
        reply.message = toWire(*refusal);
    }
    peer.send(reply);
}

std::uint8_t genderOf(WireGender gender) {
    return gender == WireGender::kFemale ? kGenderFemale : kGenderMale;
}

}  // namespace

AccountDesk::AccountDesk(PracticeServer& server) : Desk(server) {
    server.database().run("CREATE TABLE IF NOT EXISTS legal_names (user INTEGER PRIMARY KEY, name TEXT)");
    LoginServer& login = server.login();
    login.on(this, &AccountDesk::checkAccount, LoginServer::Access::kAnyone);
    login.on(this, &AccountDesk::checkNickname, LoginServer::Access::kAnyone);
    login.on(this, &AccountDesk::registerAccount, LoginServer::Access::kAnyone);
    login.on(this, &AccountDesk::resetPassword, LoginServer::Access::kAnyone);
    login.on(this, &AccountDesk::upgrade);
    login.on(this, &AccountDesk::modify);
    login.on(this, &AccountDesk::describe);
    login.on(this, &AccountDesk::tellLegalName);
    login.on(this, &AccountDesk::verifyLegalName);
}

void AccountDesk::checkAccount(Peer& peer, const CMD_GP_CheckUserIDReq& request) {
    const std::string login = fromWire(request.account);
    const bool isPhone = !CUserCenter::CheckMobilePhoneNumberError(login);
    answer(peer, CMD_GP_CheckUserIDRep{.account = request.account}, refusalOfLogin(login, isPhone));
}

void AccountDesk::checkNickname(Peer& peer, const CMD_GP_CheckNickNameReq& request) {
    answer(peer, CMD_GP_CheckNickNameRep{.nickname = request.nickname}, refusalOfNickname(fromWire(request.nickname)));
}

void AccountDesk::registerAccount(Peer& peer, const CMD_GP_RegisterReq& request) {
    answer(peer, CMD_GP_RegisterRep{.account = request.account}, tryToRegister(request));
}

void AccountDesk::upgrade(Peer& peer, const CMD_GP_UpdatePhoneReq& request) {
    answer(peer, CMD_GP_UpdatePhoneRep{.account = request.phone}, tryToUpgrade(peer, request));
}

void AccountDesk::modify(Peer& peer, const CMD_GP_ModifyUserInfoReq& request) {
    answer(peer, CMD_GP_ModifyUserInfoRep{.account = request.account}, tryToModify(peer, request));
}

void AccountDesk::resetPassword(Peer& peer, const CMD_GP_ResetPasswordReq& request) {
    answer(peer, CMD_GP_ResetPasswordRep{.account = request.account}, tryToReset(request));
}

void AccountDesk::describe(Peer& peer, const CMD_GP_UserInfoReq& request) {
    const auto account = ownAccount(peer, request.account);
    if (!account) return peer.send(CMD_GP_UserInfoRep{.result = kRefused});
    peer.send(
        CMD_GP_UserInfoRep{.account = request.account, .nickname = toWire(account->nickname), .phone = account->phone});
}

void AccountDesk::tellLegalName(Peer& peer, const CMD_GP_UserInfoIDCARDReq& request) {
    const auto row = m_server.database().row("SELECT name FROM legal_names WHERE user = ?", {request.userId});
    peer.send(CMD_GP_UserInfoIDCARDRep{request.userId, row ? toWire(row->front().text) : ""});
}

void AccountDesk::verifyLegalName(Peer& peer, const CMD_GP_UserAuthenticationReq& request) {
    const std::string name = fromWire(request.legalName);
    if (name.empty() || !cCheckIdCard::CheckIDCard(request.idNumber.view())) {
        return peer.send(CMD_GP_UserAuthenticationRep{request.userId, kRefused});
    }
    m_server.database().run("INSERT OR REPLACE INTO legal_names VALUES (?, ?)", {request.userId, name});
    peer.send(CMD_GP_UserAuthenticationRep{request.userId});
}

AccountDesk::Refusal AccountDesk::tryToRegister(const CMD_GP_RegisterReq& request) {
    Account account{
        .name = fromWire(request.account), .nickname = fromWire(request.nickname), .gender = genderOf(request.gender)};
    const bool byPhone = !request.phone.empty();
    if (auto refusal = refusalOfLogin(account.name, byPhone)) return refusal;
    if (auto refusal = refusalOfNickname(account.nickname)) return refusal;
    if (byPhone) account.phone = account.name;
    m_server.accounts().create(account, request.passwordMd5.view());
    return std::nullopt;
}

AccountDesk::Refusal AccountDesk::tryToUpgrade(const Peer& peer, const CMD_GP_UpdatePhoneReq& request) {
    auto account = ownAccount(peer, request.account);
    if (!account) return kNotYourAccount;
    if (!account->guest) return "只有游客帐号可以升级";
    account->phone = fromWire(request.phone);
    account->nickname = fromWire(request.nickname);
    account->gender = genderOf(request.gender);
    account->guest = false;
    if (auto refusal = refusalOfLogin(account->phone, true)) return refusal;
    if (auto refusal = refusalOfNickname(account->nickname)) return refusal;
    m_server.accounts().save(*account);
    m_server.accounts().setPassword(account->id, request.passwordMd5.view());
    return std::nullopt;
}

AccountDesk::Refusal AccountDesk::tryToModify(const Peer& peer, const CMD_GP_ModifyUserInfoReq& request) {
    auto account = ownAccount(peer, request.account);
    if (!account) return kNotYourAccount;
    if (!request.newAccount.empty()) {
        if (request.newAccount.view() != account->phone) return "帐号只能改为已绑定的手机号";
        account->name = account->phone;
    }
    if (!request.nickname.empty()) {
        account->nickname = fromWire(request.nickname);
        if (auto refusal = refusalOfNickname(account->nickname)) return refusal;
    }
    if (request.gender != WireGender::kUnchanged) account->gender = genderOf(request.gender);
    m_server.accounts().save(*account);
    return std::nullopt;
}

AccountDesk::Refusal AccountDesk::tryToReset(const CMD_GP_ResetPasswordReq& request) {
    const auto account = m_server.accounts().findByLogin(fromWire(request.account));
    if (!account || account->phone != request.account.view()) return "该手机号尚未注册";
    if (request.smsCode.empty()) return "验证码错误";
    m_server.accounts().setPassword(account->id, request.passwordMd5.view());
    return std::nullopt;
}

AccountDesk::Refusal AccountDesk::refusalOfLogin(std::string_view login, bool isPhone) const {
    if (m_server.accounts().findByLogin(login)) return isPhone ? "手机号已被注册" : "帐号已被占用";
    return isPhone ? CUserCenter::CheckMobilePhoneNumberError(login) : CUserCenter::CheckAccountError(login);
}

AccountDesk::Refusal AccountDesk::refusalOfNickname(std::string_view nickname) const {
    if (m_server.accounts().isNicknameTaken(nickname)) return "昵称已被占用";
    return CUserCenter::CheckNickNameError(nickname);
}

std::optional<Account> AccountDesk::ownAccount(const Peer& peer, const FixedText<32>& login) const {
    auto account = m_server.accounts().findByLogin(fromWire(login));
    return account && account->id == peer.userId() ? account : std::nullopt;
}

}  // namespace practice
