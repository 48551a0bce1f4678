#include "runtime/services/CUserCenter.h"

#include "runtime/services/SharedInstance.h"
#include "runtime/services/WireText.h"

namespace {

st_SpreaderInfo spreaderInfo(const CMD_GP_UserGetSpreaderInfoResult& reply) {
    st_SpreaderInfo info{reply.result, fromWire(reply.message), reply.userId, reply.totalReward, reply.totalFriends};
    for (int index = 0; index < reply.count; ++index) {
        info.friends.push_back({fromWire(reply.names[index]), reply.rewards[index]});
    }
    return info;
}

}  // namespace

CUserCenter* CUserCenter::sharedCUserCenter() {
    return SharedInstance<CUserCenter>::get();
}

void CUserCenter::ReleaseCUserCenter(CUserCenter* client) {
    SharedInstance<CUserCenter>::release(client);
}

void CUserCenter::OnRespUser(std::uint16_t sub, Payload payload) {
    const Reply reply{sub, payload};
    matchAccountReplies(reply);
    convertReplies(reply);
    relayPlainReplies(reply);
}

void CUserCenter::matchAccountReplies(const Reply& message) {
    message.as<CMD_GP_CheckUserIDRep>(
        [this](const auto& reply) { tell(&IUserCenter::OnCheckUserID, reply, m_iAccountCheckTag); });
    message.as<CMD_GP_CheckNickNameRep>(
        [this](const auto& reply) { tell(&IUserCenter::OnCheckNickName, reply, m_iNicknameCheckTag); });
    message.as<CMD_GP_RegisterRep>([this](const auto& reply) {
        const bool byPhone = m_registeredPhone == reply.account.view();
        tell(byPhone ? &IUserCenter::OnRegisterPhone : &IUserCenter::OnRegisterUserID, reply);
    });
    message.as<CMD_GP_ModifyUserInfoRep>([this](const auto& reply) {
        if (m_modifiedAccount == reply.account.view()) tell(&IUserCenter::OnModifyUserInfo, reply, m_change);
    });
    message.as<CMD_GP_ResetPasswordRep>([this](const auto& reply) {
        if (m_resetAccount == reply.account.view()) tell(&IUserCenter::OnResetPassword, reply);
    });
}

void CUserCenter::convertReplies(const Reply& message) {
    message.as<CMD_GP_UserGetSpreaderInfoResult>(
        [this](const auto& reply) { tell(&IUserCenter::OnRespUserGetSpreaderInfo, spreaderInfo(reply)); });
    message.as<CMD_GP_UserActivityRecord>(
        [this](const auto& row) { m_vActivityRecords.push_back(PrizeRecord::from(row)); });
    message.as<CMD_GP_UserActivityRecordFinish>([this](const auto& end) {
        tellList(&IUserCenter::onRespGetUserActivityRecordFinish, m_vActivityRecords, end.pageRows);
    });
    message.as<CMD_GP_UserCheckLabaRep>([this](const auto& reply) {
        tell(&IUserCenter::onRespGetUserCheckLabaResult, reply.result, fromWire(reply.text.view()));
    });
    message.as<CMD_GP_UserSpeakMsg>([this](const auto& line) {
        tell(&IUserCenter::onRespGetUserSpeakMsgResult, line.type, fromWire(line.text.view()));
    });
    message.as<CMD_GP_UserQueryConfigRep>([this](const auto& reply) {
        tell(&IUserCenter::onRespGetUserQueryConfigResult, reply.userId, fromWire(reply.setting.view()));
    });
}

void CUserCenter::relayPlainReplies(const Reply& message) const {
    relay(message, &IUserCenter::OnUpdatePhone);
    relay(message, &IUserCenter::OnGetUserInfo);
    relay(message, &IUserCenter::onRespGetIdCardFinish);
    relay(message, &IUserCenter::onRespGetCommitIdCardFinish);
    relay(message, &IUserCenter::onRespGetBankInfoRestlt);
    relay(message, &IUserCenter::onRespGetBankChargeRestlt);
    relay(message, &IUserCenter::OnRespUserCanSpread);
    relay(message, &IUserCenter::OnRespUserGetSpread);
    relay(message, &IUserCenter::OnRespUserGetScrollInfo);
    relay(message, &IUserCenter::OnRespUserGetPopNoticeInfo);
    relay(message, &IUserCenter::OnRespUserGetBbsListInfo);
    relay(message, &IUserCenter::OnRespUserGetTaskInfo);
    relay(message, &IUserCenter::OnRespRankingRecord);
    relay(message, &IUserCenter::OnRespRankingRecordFinish);
    relay(message, &IUserCenter::OnRespRankingStatus);
    relay(message, &IUserCenter::OnRespModifyRankingStatus);
    relay(message, &IUserCenter::onRespSubmitFeedBack);
    relay(message, &IUserCenter::onRespGetFeedBackRecord);
    relay(message, &IUserCenter::onRespGetFeedBackRecordFinish);
    relay(message, &IUserCenter::onRespGetUserActivityList);
    relay(message, &IUserCenter::onRespGetUserActivityResult);
    relay(message, &IUserCenter::onRespGetUserActivityLuckyResult);
    relay(message, &IUserCenter::onRespGetUserSendLabaResult);
}
