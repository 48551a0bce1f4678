#include "runtime/platform/SysFunc.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/services/WireText.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/session/PrivateRoomRecords.h"

namespace {

WireGender wireGender(std::string_view gender) {
    return gender == "1" ? WireGender::kMale : WireGender::kFemale;
}

FixedText<32> nameField(std::string_view name) {
    return fullWireField<32>(name);
}

FixedText<33> passwordField(std::string_view password) {
    return GameDataCache::md5Data(toWire(password));
}

CMD_GP_RegisterReq registration(std::string_view account, std::string_view password, std::string_view nickname,
                                std::string_view gender) {
    return {.gender = wireGender(gender),
            .account = nameField(account),
            .nickname = nameField(nickname),
            .passwordMd5 = passwordField(password),
            .deviceId = SysFunc::GetUniqueIdentifier()};
}

template <class Line>
Line speakerLine(std::string_view text) {
    return Line(toWire(text, Line::kCapacity));
}

}  // namespace

void CUserCenter::Login(std::string_view account, std::string_view password) {
    send(LoginMain::kLogon, LoginLogonSub::kLogin,
         CMD_GP_LogonByAccounts{.account = wireField<32>(account),
                                .password = passwordMd5Text(password),
                                .deviceId = SysFunc::GetUniqueIdentifier()});
}

void CUserCenter::Register(std::string_view account, std::string_view password, int flag) {
    send(LoginMain::kLogon, LoginLogonSub::kRegister,
         CMD_GP_RegisterAccounts{.flag = static_cast<std::uint8_t>(flag),
                                 .channel = SysFunc::GetChannel(),
                                 .account = wireField<32>(account),
                                 .password = passwordField(password),
                                 .deviceId = SysFunc::GetUniqueIdentifier()});
}

void CUserCenter::ToGetCreatePriRoom(std::uint16_t serverId, std::string_view name, std::string_view password,
                                     std::string_view rule) {
    send(LoginMain::kServerList, LoginListSub::kCreateRoom,
         CMD_GP_CreateSelf{serverId, wireField<32>(name), wireField<33>(password), wireField<128>(rule)});
}

void CUserCenter::ToGetQuerySelfList(std::uint16_t serverId, std::uint16_t page, std::string_view name,
                                     std::string_view roomId, std::string_view rule) {
    send(LoginMain::kServerList, LoginListSub::kQueryRooms,
         CMD_GP_QuerySelf{serverId, page, wireField<32>(name), wireField<32>(roomId), wireField<128>(rule)});
}

void CUserCenter::ToGetCheckPwdSelf(std::uint16_t serverId, std::string_view roomId, std::string_view password) {
    send(LoginMain::kServerList, LoginListSub::kCheckPassword,
         CMD_GP_CheckPwdSelf{serverId, wireField<32>(roomId), wireField<33>(password)});
}

void CUserCenter::ToModifyUserInfo(std::string_view account, std::string_view newAccount, std::string_view nickname,
                                   std::string_view gender) {
    const CMD_GP_ModifyUserInfoReq request{.gender = gender.empty() ? WireGender::kUnchanged : wireGender(gender),
                                           .nickname = nameField(nickname),
                                           .newAccount = nameField(newAccount),
                                           .account = nameField(account)};
    m_modifiedAccount = request.account.str();
    m_change = {std::string(newAccount), std::string(nickname), std::string(gender)};
    send(request);
}

void CUserCenter::ToCheckUserID(std::string_view account, int tag) {
    m_iAccountCheckTag = tag;
    send(CMD_GP_CheckUserIDReq{nameField(account)});
}

void CUserCenter::ToCheckNickName(std::string_view nickname, int tag) {
    m_iNicknameCheckTag = tag;
    send(CMD_GP_CheckNickNameReq{nameField(nickname)});
}

void CUserCenter::ToRegisterUserID(std::string_view account, std::string_view password, std::string_view nickname,
                                   std::string_view gender) {
    send(registration(account, password, nickname, gender));
}

void CUserCenter::ToRegisterPhone(std::string_view phone, std::string_view password, std::string_view nickname,
                                  std::string_view gender) {
    CMD_GP_RegisterReq request = registration(phone, password, nickname, gender);
    request.phone = request.account;
    m_registeredPhone = request.phone.str();
    send(request);
}

void CUserCenter::ToUpdatePhone(std::string_view phone, std::string_view account, std::string_view password,
                                std::string_view nickname, std::string_view gender) {
    send(CMD_GP_UpdatePhoneReq{.gender = wireGender(gender),
                               .account = nameField(account),
                               .phone = nameField(phone),
                               .nickname = nameField(nickname),
                               .passwordMd5 = passwordField(password),
                               .deviceId = SysFunc::GetUniqueIdentifier()});
}

void CUserCenter::ToResetPassword(std::string_view account, std::string_view smsCode, std::string_view newPassword) {
    const CMD_GP_ResetPasswordReq request{.userId = GameDataCache::sharedCache()->m_dwUserId,
                                          .account = nameField(account),
                                          .passwordMd5 = passwordField(newPassword),
                                          .smsCode = fullWireField<32>(smsCode)};
    m_resetAccount = request.account.str();
    send(request);
}

void CUserCenter::ToGetUserInfo(std::string_view account) {
    send(CMD_GP_UserInfoReq{nameField(account)});
}

void CUserCenter::ToGetUserIdCardInfo(std::uint32_t userId) {
    send(CMD_GP_UserInfoIDCARDReq{userId});
}

void CUserCenter::ToGetCommitIdCardInfo(std::uint32_t userId, std::string_view legalName, std::string_view idNumber) {
    send(CMD_GP_UserAuthenticationReq{userId, nameField(legalName), fullWireField<32>(idNumber)});
}

void CUserCenter::ToGetBankInfo(std::uint32_t userId) {
    send(CMD_GP_UserBankInfoReq{userId});
}

void CUserCenter::ToGetCommitBankInfo(BankOperation operation, std::uint32_t userId, std::uint32_t carried,
                                      std::uint32_t deposit) {
    send(CMD_GP_UserBankChargeReq{operation, userId, carried, deposit});
}

void CUserCenter::ToGetUserBbsPopNotice(std::string_view channel) {
    send(CMD_GP_UserBbsPopReq{wireField<32>(channel)});
}

void CUserCenter::ToGetUserBbsScroll(std::string_view channel) {
    send(CMD_GP_UserBbsScrollReq{wireField<32>(channel)});
}

void CUserCenter::ToGetUserBbsList(std::string_view channel) {
    send(CMD_GP_UserBbsListReq{wireField<32>(channel)});
}

void CUserCenter::ToGetUserTaskInfo(std::uint32_t userId) {
    send(CMD_GP_UserTaskInfoReq{userId});
}

void CUserCenter::ToGetUserQueryConfigReq(std::uint32_t userId, std::uint32_t version, std::uint32_t reserved,
                                          std::string_view channel) {
    send(CMD_GP_UserQueryConfigReq{userId, version, reserved, wireField<32>(channel)});
}

void CUserCenter::ToGetRankinglistInfo(std::uint32_t userId, std::uint32_t page) {
    send(CMD_GP_UserRankingReq{.page = page, .userId = userId});
}

void CUserCenter::ToModifyRankingStatus(std::uint32_t userId, bool join) {
    send(CMD_GP_UserModifyRankingStatus{userId, join});
}

void CUserCenter::ToSubmitFeedBack(std::uint32_t userId, std::string_view pictureUrl, std::string_view text) {
    send(CMD_GP_UserFeedBackReq{userId, fullWireField<128>(pictureUrl),
                                fullWireField<CMD_GP_UserFeedBackReq::kLongestText>(text)});
}

void CUserCenter::ToGetFeedBackResult(std::uint32_t userId, std::uint32_t page) {
    send(CMD_GP_UserFeedBackRecordReq{.page = page, .userId = userId});
}

void CUserCenter::ToGetUserCanGetSpread(std::uint32_t userId) {
    send(CMD_GP_UserCanSpreadReq{userId, SysFunc::GetUniqueIdentifier()});
}

void CUserCenter::ToGetUserSpreadAward(std::uint32_t userId, std::uint32_t friendCode) {
    send(CMD_GP_UserGetSpreadReq{userId, friendCode, SysFunc::GetUniqueIdentifier()});
}

void CUserCenter::ToGetUserSpreadInfo(std::uint32_t userId) {
    send(CMD_GP_UserGetSpreaderInfoReq{userId});
}

void CUserCenter::ToGetActivityListReq() {
    send(CMD_GP_UserActivityListReq{});
}

void CUserCenter::ToGetUserActivityReq(std::uint32_t activityId, std::uint32_t userId) {
    send(CMD_GP_UserActivityReq{activityId, userId});
}

void CUserCenter::ToGetUserActivityLuckyReq(std::uint32_t activityId, std::uint32_t userId) {
    send(CMD_GP_UserActivityLuckyReq{activityId, userId});
}

void CUserCenter::ToGetUserActivityRecordReq(std::uint32_t page, std::uint32_t userId, std::uint32_t activityId) {
    m_vActivityRecords.clear();
    send(CMD_GP_UserActivityRecordReq{page, userId, activityId});
}

void CUserCenter::ToGetUserSendLabaReq(std::uint32_t userId, std::string_view text) {
    send(CMD_GP_UserSendLabaReq{userId, speakerLine<decltype(CMD_GP_UserSendLabaReq::text)>(text)});
}

void CUserCenter::ToGetUserCheckLabaReq(std::string_view text) {
    send(CMD_GP_UserCheckLabaReq{speakerLine<decltype(CMD_GP_UserCheckLabaReq::text)>(text)});
}
