#pragma once

#include <string>
#include <vector>

#include "runtime/services/PrizeRecord.h"
#include "runtime/services/records/AccountRecords.h"
#include "runtime/services/records/ActivityRecords.h"
#include "runtime/services/records/FeedbackRecords.h"
#include "runtime/services/records/InvitationRecords.h"
#include "runtime/services/records/NoticeRecords.h"
#include "runtime/services/records/RankingRecords.h"
#include "runtime/services/records/SafeBoxRecords.h"
#include "runtime/services/records/SpeakerRecords.h"
#include "runtime/services/records/TaskRecords.h"

/// What a request to modify the user's information asked for. An empty text asked for no change.
struct UserInfoChange {
    std::string newAccount;
    std::string nickname;
    std::string gender;
};

/// The friends that a player has invited, and what they earned.
struct st_SpreaderInfo {
    struct Friend {
        std::string name;
        int reward = 0;
    };

    int result = 0;
    std::string message;
    std::uint32_t userId = 0;
    std::uint32_t totalReward = 0;
    std::uint32_t totalFriends = 0;
    std::vector<Friend> friends;
};

/// Hears the user centre's replies.
///
/// The type of a text tells its charset: a FixedText in a record is still gb2312, which the listener shows
/// through fromWire, and a std::string is UTF-8 already. A record's counts are within its arrays.
class IUserCenter {
public:
    virtual ~IUserCenter() = default;

    /// `tag` is that of the latest check of the same kind.
    virtual void OnCheckUserID(const CMD_GP_CheckUserIDRep& reply, int tag) = 0;
    virtual void OnCheckNickName(const CMD_GP_CheckNickNameRep& reply, int tag) = 0;
    virtual void OnRegisterUserID(const CMD_GP_RegisterRep& reply) = 0;
    virtual void OnRegisterPhone(const CMD_GP_RegisterRep& reply) = 0;
    virtual void OnUpdatePhone(const CMD_GP_UpdatePhoneRep& reply) = 0;
    virtual void OnModifyUserInfo(const CMD_GP_ModifyUserInfoRep& reply, const UserInfoChange& change) = 0;
    virtual void OnResetPassword(const CMD_GP_ResetPasswordRep& reply) = 0;
    virtual void OnGetUserInfo(const CMD_GP_UserInfoRep& reply) = 0;
    virtual void onRespGetIdCardFinish(const CMD_GP_UserInfoIDCARDRep& reply) = 0;
    virtual void onRespGetCommitIdCardFinish(const CMD_GP_UserAuthenticationRep& reply) = 0;

    virtual void onRespGetBankInfoRestlt(const CMD_GP_UserBankInfoRep& reply) = 0;
    virtual void onRespGetBankChargeRestlt(const CMD_GP_UserBankChargeRep& reply) = 0;

    virtual void OnRespUserCanSpread(const CMD_GP_UserCanSpreadRep& reply) = 0;
    virtual void OnRespUserGetSpread(const CMD_GP_UserGetSpreadRep& reply) = 0;
    virtual void OnRespUserGetSpreaderInfo(const st_SpreaderInfo& info) = 0;

    virtual void OnRespUserGetScrollInfo(const CMD_GP_UserBbsScrollResult& reply) = 0;
    virtual void OnRespUserGetPopNoticeInfo(const CMD_GP_UserBbsPopResult& reply) = 0;
    virtual void OnRespUserGetBbsListInfo(const CMD_GP_UserBbsListResult& reply) = 0;

    virtual void OnRespUserGetTaskInfo(const CMD_GP_UserTaskInfoRep& reply) = 0;
    virtual void onRespGetUserQueryConfigResult(std::uint32_t userId, const std::string& setting) = 0;

    virtual void OnRespRankingRecord(const CMD_GP_UserRankingRecord& row) = 0;
    virtual void OnRespRankingRecordFinish(const CMD_GP_UserRankingRecordFinish& end) = 0;
    virtual void OnRespRankingStatus(const CMD_GP_UserRepRankingStatus& reply) = 0;
    virtual void OnRespModifyRankingStatus(const CMD_GP_UserRepModifyRankingStatus& reply) = 0;

    virtual void onRespSubmitFeedBack(const CMD_GP_UserFeedBackResult& reply) = 0;
    virtual void onRespGetFeedBackRecord(const CMD_GP_UserFeedBackRecord& row) = 0;
    virtual void onRespGetFeedBackRecordFinish(const CMD_GP_UserFeedBackRecordFinish& end) = 0;

    virtual void onRespGetUserActivityList(const CMD_GP_UserActivityList& reply) = 0;
    virtual void onRespGetUserActivityResult(const CMD_GP_UserActivity& reply) = 0;
    virtual void onRespGetUserActivityLuckyResult(const CMD_GP_UserActivityLucky& reply) = 0;
    /// `result` is 0 when as many rows came as the server announced, else 1.
    virtual void onRespGetUserActivityRecordFinish(int result, const std::vector<st_ActivityRecord>& rows) = 0;

    virtual void onRespGetUserCheckLabaResult(int result, const std::string& text) = 0;
    virtual void onRespGetUserSendLabaResult(const CMD_GP_UserSendLabaRep& reply) = 0;
    virtual void onRespGetUserSpeakMsgResult(std::uint16_t type, const std::string& text) = 0;
};
