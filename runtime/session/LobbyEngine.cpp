/*
 * Sorts the login connection's messages by main and sub command and decodes payloads into records.
 * Logon results, the configuration and room replies go straight to the lobby, while types, kinds,
 * stations and servers collect in the lists without a callback until the end of the list is
 * announced. User messages are passed on undecoded. A payload that yields no record changes no
 * list and causes no callback, and commands without a case are ignored.
 */
#include "runtime/session/LobbyEngine.h"

#include <algorithm>

#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/session/CLobby.h"
#include "runtime/session/GameDataCache.h"

namespace {

/// The record takes the place of the one with the same key, or goes to the end.
template <class Record>
void update(std::vector<Record>& list, std::uint16_t Record::*key, Payload payload) {
    const auto record = payload.read<Record>();
    if (!record) return;
    // The member pointer serves as the projection, so the search compares only the key. If server
    // 7 arrives twice, one entry remains, in its first position with the later content. An append
    // may move the whole vector, so references to its elements must not be kept across messages.
    const auto known = std::ranges::find(list, *record.*key, key);
    (known == list.end() ? list.emplace_back() : *known) = *record;
}

}  // namespace

void LobbyEngine::OnReceivePacket(std::uint16_t main, std::uint16_t sub, Payload payload) {
    switch (LoginMain{main}) {
        case LoginMain::kLogon:
            if (LoginLogonSub{sub} == LoginLogonSub::kSuccess) onLogonAccepted(payload);
            if (LoginLogonSub{sub} == LoginLogonSub::kFailure) onLogonRefused(payload);
            break;
        case LoginMain::kServerList: onListMessage(LoginListSub{sub}, payload); break;
        case LoginMain::kUser: m_lobby.OnUserLoginCallBack(sub, payload); break;
    }
}

void LobbyEngine::onLogonAccepted(Payload payload) {
    const auto user = payload.read<CMD_GP_LogonSuccess_QX>();
    if (!user) return;

    // An id above 2147483647 is stored as a negative number and has to be cast back when it is
    // read.
    SysFunc::SaveIntData(stored::kUserId, static_cast<int>(user->userId));
    // The cache is filled before the lobby is called, so whatever the callback starts already
    // finds the new user there.
    GameDataCache* cache = GameDataCache::sharedCache();
    cache->m_dwUserId = user->userId;
    cache->m_iGender = user->gender;
    cache->m_dwBeans = user->beans;

    // The nickname alone is converted to UTF-8; account and password go on in the bytes that
    // arrived.
    m_lobby.OnLoginLoginCallBack({.account = user->account.str(),
                                  .password = user->password.str(),
                                  .nickname = SysFunc::GB_18030_2000ToUTF_8(user->nickname.view()),
                                  .code = kSessionOk,
                                  .guest = user->guest,
                                  .reliefAmount = user->reliefAmount,
                                  .reliefTimes = user->reliefTimes});
}

void LobbyEngine::onLogonRefused(Payload payload) {
    if (const auto failure = payload.read<CMD_LogonFailure>()) {
        m_lobby.OnLoginLoginCallBack({.message = failure->message.str(), .code = kSessionRefused});
    }
}

void LobbyEngine::onListMessage(LoginListSub sub, Payload payload) {
    switch (sub) {
        case LoginListSub::kGameType: update(m_vTypes, &tagGameType::typeId, payload); break;
        case LoginListSub::kGameKind: update(m_vKinds, &tagGameKind::kindId, payload); break;
        case LoginListSub::kServer: update(m_vServers, &tagGameServer::serverId, payload); break;
        case LoginListSub::kStation:
            // The station record has no key field to match on, so it is appended instead of going
            // through `update`.
            if (const auto station = payload.read<tagGameStation>()) m_vStations.push_back(*station);
            break;
        case LoginListSub::kListEnd: m_lobby.OnServerListLoginCallBack(); break;
        case LoginListSub::kConfig:
            if (const auto config = payload.read<CMD_GP_ServerConfig>()) {
                m_lobby.OnServerConfigLoginCallBack(config->text.str());
            }
            break;
        case LoginListSub::kCreateRoomReply:
            if (const auto reply = payload.read<CMD_GP_CreateSelfRep>()) m_lobby.onResCreateSelfRestltCallBack(*reply);
            break;
        case LoginListSub::kQueryRoomsReply:
            if (const auto reply = payload.read<CMD_GP_QuerySelfRep>()) m_lobby.OnServerQuerySelfCallBack(*reply);
            break;
        case LoginListSub::kCheckPasswordReply:
            if (const auto reply = payload.read<CMD_GP_CheckPwdSelfRep>()) m_lobby.onResCheckPsdCallBack(*reply);
            break;
        default: break;
    }
}
