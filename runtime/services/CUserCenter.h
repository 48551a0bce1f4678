#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/services/IUserCenter.h"
#include "runtime/services/ServiceClient.h"

using CRegisterListener = ServiceClient<IUserCenter>;

/// The client of the login server's user centre. Each request is sent at once, and its reply reaches IUserCenter.
///
/// Every text argument is UTF-8, passwords as typed. This class converts, cuts and hashes them, so a caller never
/// converts to gb2312, and passes a text from a received record through fromWire first. A gender is "1" for male
/// and "0" for female; pages count from 1 unless said otherwise.
class CUserCenter final : public CRegisterListener {
public:
    /// Why a text cannot be used, in words for the player; none when it can.
    using TextError = std::optional<std::string>;

    static CUserCenter* sharedCUserCenter();
    static void ReleaseCUserCenter(CUserCenter* client);

    static TextError CheckAccountError(std::string_view account);
    static TextError CheckNewPasswordError(std::string_view password);
    static TextError CheckNickNameError(std::string_view nickname);
    static TextError CheckMobilePhoneNumberError(std::string_view phone);
    static TextError CheckShareChargeNumberError(std::string_view code);

    // Logging in. The results go to the login manager.
    /// The password may be a remembered MD5 text.
    void Login(std::string_view account, std::string_view password);
    void Register(std::string_view account, std::string_view password, int flag);

    // Private rooms, whose pages count from 0. The results go to the login manager.
    void ToGetCreatePriRoom(std::uint16_t serverId, std::string_view name, std::string_view password,
                            std::string_view rule);
    void ToGetQuerySelfList(std::uint16_t serverId, std::uint16_t page, std::string_view name, std::string_view roomId,
                            std::string_view rule);
    void ToGetCheckPwdSelf(std::uint16_t serverId, std::string_view roomId, std::string_view password);

    // Accounts
    /// An empty text leaves that value as it is.
    void ToModifyUserInfo(std::string_view account, std::string_view newAccount, std::string_view nickname,
                          std::string_view gender);
    /// The tag comes back with the reply.
    void ToCheckUserID(std::string_view account, int tag);
    void ToCheckNickName(std::string_view nickname, int tag);
    void ToRegisterUserID(std::string_view account, std::string_view password, std::string_view nickname,
                          std::string_view gender);
    void ToRegisterPhone(std::string_view phone, std::string_view password, std::string_view nickname,
                         std::string_view gender);
    void ToUpdatePhone(std::string_view phone, std::string_view account, std::string_view password,
                       std::string_view nickname, std::string_view gender);
    void ToResetPassword(std::string_view account, std::string_view smsCode, std::string_view newPassword);
    void ToGetUserInfo(std::string_view account);
    void ToGetUserIdCardInfo(std::uint32_t userId);
    void ToGetCommitIdCardInfo(std::uint32_t userId, std::string_view legalName, std::string_view idNumber);

    // The safe box
    void ToGetBankInfo(std::uint32_t userId);
    void ToGetCommitBankInfo(BankOperation operation, std::uint32_t userId, std::uint32_t carried,
                             std::uint32_t deposit);

    // Notices, tasks and configuration
    void ToGetUserBbsPopNotice(std::string_view channel);
    void ToGetUserBbsScroll(std::string_view channel);
    void ToGetUserBbsList(std::string_view channel);
    void ToGetUserTaskInfo(std::uint32_t userId);
    void ToGetUserQueryConfigReq(std::uint32_t userId, std::uint32_t version, std::uint32_t reserved,
                                 std::string_view channel);

    // Rankings, feedback and invitations
    void ToGetRankinglistInfo(std::uint32_t userId, std::uint32_t page);
    void ToModifyRankingStatus(std::uint32_t userId, bool join);
    void ToSubmitFeedBack(std::uint32_t userId, std::string_view pictureUrl, std::string_view text);
    void ToGetFeedBackResult(std::uint32_t userId, std::uint32_t page);
    void ToGetUserCanGetSpread(std::uint32_t userId);
    void ToGetUserSpreadAward(std::uint32_t userId, std::uint32_t friendCode);
    void ToGetUserSpreadInfo(std::uint32_t userId);

    // Activities and the speaker
    void ToGetActivityListReq();
    void ToGetUserActivityReq(std::uint32_t activityId, std::uint32_t userId);
    void ToGetUserActivityLuckyReq(std::uint32_t activityId, std::uint32_t userId);
    void ToGetUserActivityRecordReq(std::uint32_t page, std::uint32_t userId, std::uint32_t activityId);
    void ToGetUserSendLabaReq(std::uint32_t userId, std::string_view text);
    void ToGetUserCheckLabaReq(std::string_view text);

    void OnRespUser(std::uint16_t sub, Payload payload) override;

private:
    void matchAccountReplies(const Reply& message);
    void convertReplies(const Reply& message);
    void relayPlainReplies(const Reply& message) const;

    // A reply is matched against the latest request of its kind. Accounts are kept as they were sent.
    int m_iAccountCheckTag = 0;
    int m_iNicknameCheckTag = 0;
    std::optional<std::string> m_registeredPhone;
    std::optional<std::string> m_modifiedAccount;
    std::optional<std::string> m_resetAccount;
    UserInfoChange m_change;

    std::vector<st_ActivityRecord> m_vActivityRecords;
};
