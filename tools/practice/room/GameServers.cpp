#include "tools/practice/room/GameServers.h"

#include "runtime/services/WireText.h"
#include "runtime/session/LoginRecords.h"
#include "tools/practice/climbing/ClimbingGame.h"

namespace practice {
namespace {

constexpr std::int32_t kWrongPassword = 2;
constexpr int kAirTimeMs = 30'000;

GameType gameOf(GameKindId kind, BullRigging& bullRigging) {
    switch (kind) {
        case kKindMain: return ClimbingGame::of(mainVariant());
        case kKindThree: return ClimbingGame::of(threePlayerVariant());
        case kKindSY: return ClimbingGame::of(syVariant());
        case kKindTS: return ClimbingGame::of(tsVariant());
        default: return BullGame::of(bullRigging);
    }
}

}  // namespace

GameServers::GameServers(PracticeServer& server) : Desk(server) {
    for (const RoomInfo& info : kRooms) {
        m_rooms.push_back({House{server, info, gameOf(info.kind, m_bullRigging)}});
        Room& room = m_rooms.back();
        server.hostRoom(info, {.onMessage = [this, &room](auto&&... message) { onMessage(room, message...); },
                               .onClosed =
                                   [&room](Peer& peer) {
                                       if (peer.userId() != 0) room.visits.at(peer.userId()).onClosed(peer);
                                   }});
    }
}

void GameServers::speak(SpeakerType type, std::string_view text) {
    for (Room& room : m_rooms) {
        for (auto& [userId, visit] : room.visits) visit.line().speak(type, text);
    }
    m_onAir = SpokenLine{type, std::string(text)};
    m_airTime.start(kAirTimeMs, [this] { m_onAir.reset(); });
}

Visit& GameServers::latestVisit() {
    if (!m_pLatest) throw std::logic_error("nobody has logged on to a room");
    return *m_pLatest;
}

void GameServers::onMessage(Room& room, Peer& peer, std::uint16_t main, std::uint16_t sub, Payload payload) {
    if (peer.userId() != 0) {
        room.visits.at(peer.userId()).onMessage(main, sub, payload);
    } else if (GameMain{main} == GameMain::kLogon && GameLogonSub{sub} == GameLogonSub::kLogon) {
        logOn(room, peer, payload);
    }
}

void GameServers::logOn(Room& room, Peer& peer, Payload payload) {
    const auto request = payload.read<CMD_GR_LogonByUserID>();
    if (!request || !m_server.accounts().checkPassword(request->userId, request->password.view())) {
        peer.send(GameMain::kLogon, GameLogonSub::kFailure, CMD_LogonFailure{kWrongPassword, toWire("帐号或密码错误")});
        return;
    }
    peer.setUserId(request->userId);
    m_pLatest = &room.visits.try_emplace(request->userId, room.house, request->userId, m_privateTables).first->second;
    m_pLatest->logOn(peer);
    if (m_onAir) m_pLatest->line().speak(m_onAir->type, m_onAir->text);
}

}  // namespace practice
