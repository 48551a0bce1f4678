/*
 * Sorts the packets of the game connection by main and sub number, decodes the common ones and
 * reports them through the callbacks of CLobby; requests go out through its Send2Game. After Login
 * the server's answer ends in OnLoginGameCallBack, either with success on kComplete or with a
 * refusal. A payload from which the expected record cannot be read is dropped without a callback.
 */
#include "runtime/session/GameEngine.h"

#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/session/CLobby.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/util/CBaseFunc.h"

void GameEngine::OnReceivePacket(std::uint16_t main, std::uint16_t sub, Payload payload) {
    // The enum has a fixed underlying type, so any received number may be cast to it. One without
    // a case is ignored.
    switch (GameMain{main}) {
        case GameMain::kLogon: onLogonMessage(sub, payload); break;
        case GameMain::kUser: onUserMessage(sub, payload); break;
        case GameMain::kSystem:
            if (GameSystemSub{sub} == GameSystemSub::kMessage) onSystemMessage(payload);
            break;
        case GameMain::kGame: m_lobby.OnGameGameCallBack(sub, payload); break;
        case GameMain::kFrame: m_lobby.OnFrameGameCallBack(sub, payload); break;
        case GameMain::kTableStatus: break;  // the client never shows the room's other tables
    }
}

void GameEngine::Login(std::string_view userId, std::string_view password) {
    // The id is read as 64 bits, since 3000000000 fits the unsigned field but not a signed 32-bit
    // number. Both version fields keep their default, kProtocolVersion.
    const CMD_GR_LogonByUserID logon{.userId = static_cast<std::uint32_t>(CBaseFunc::ston<std::int64_t>(userId)),
                                     .password = GameDataCache::md5Data(password)};
    m_lobby.Send2Game(GameMain::kLogon, GameLogonSub::kLogon, logon);
}

void GameEngine::sitDown(std::uint16_t table, std::uint16_t chair) {
    m_lobby.Send2Game(GameMain::kUser, GameUserSub::kSitDown, CMD_GR_UserSitReq{.table = table, .chair = chair});
}

void GameEngine::onLogonMessage(std::uint16_t sub, Payload payload) {
    switch (GameLogonSub{sub}) {
        // Nothing is reported yet; the sink hears of success only on kComplete.
        case GameLogonSub::kAccepted: break;
        case GameLogonSub::kComplete: m_lobby.OnLoginGameCallBack(kSessionOk, ""); break;
        case GameLogonSub::kFailure:
            if (const auto failure = payload.read<CMD_LogonFailure>()) {
                // A refusal must not pass for a success, whatever code the server gave it.
                const int code = failure->code == kSessionOk ? kSessionRefused : failure->code;
                m_lobby.OnLoginGameCallBack(code, failure->message.str());
            }
            break;
        // Other logon subs reach the sink as frame messages, with nothing to show that they came
        // under kLogon.
        default: m_lobby.OnFrameGameCallBack(sub, payload);
    }
}

void GameEngine::onUserMessage(std::uint16_t sub, Payload payload) {
    switch (GameUserSub{sub}) {
        case GameUserSub::kUserCome:
            if (const auto user = payload.read<tagUserInfoHead>()) m_lobby.OnUserComeGameCallBack(*user);
            break;
        case GameUserSub::kStatus: onUserStatus(payload); break;
        case GameUserSub::kSpeaker:
            if (const auto head = payload.read<CMD_GR_SpeakerHead>()) {
                // The text starts at byte 4, behind the type and two unused bytes. It is turned
                // into UTF-8 here, whereas refusals and system messages go on in gb2312.
                const std::string_view text = payload.textFrom(wireSize<CMD_GR_SpeakerHead>);
                m_lobby.OnUserSpeakerMsgCallBack(head->type, SysFunc::GB_18030_2000ToUTF_8(text));
            }
            break;
        default: m_lobby.OnUserGameCallBack(sub, payload);
    }
}

void GameEngine::onUserStatus(Payload payload) {
    const auto change = payload.read<CMD_GR_UserStatus>();
    if (!change) return;
    // Only the own user's seat is remembered, and other statuses leave it as it is. The cast lets
    // an id that was read back as negative match: -1294967296 becomes 3000000000.
    if (change->status == UserStatus::kSeated &&
        change->userId == static_cast<std::uint32_t>(SysFunc::LoadIntData(stored::kUserId))) {
        GameDataCache::sharedCache()->m_iChairId = change->chair;
        SysFunc::SaveIntData(stored::kChairId, change->chair);
    }
    // Comes last, so that a sink reading m_iChairId in this event finds the new chair.
    m_lobby.OnUserStatusGameCallBack(*change);
}

void GameEngine::onSystemMessage(Payload payload) {
    if (const auto message = payload.read<CMD_GR_SystemMessage>()) m_lobby.OnSystemGameCallBack(*message);
}
