#pragma once

#include <vector>

#include "runtime/session/LoginRecords.h"
#include "runtime/util/Payload.h"

class CLobby;

/// Decodes the login connection and keeps the lists that arrive on it. They outlast a login: entries are added and
/// updated, never removed.
class LobbyEngine {
public:
    explicit LobbyEngine(CLobby& lobby) : m_lobby(lobby) {}

    void OnReceivePacket(std::uint16_t main, std::uint16_t sub, Payload payload);

    const std::vector<tagGameServer>& servers() const { return m_vServers; }

private:
    void onLogonAccepted(Payload payload);
    void onLogonRefused(Payload payload);
    void onListMessage(LoginListSub sub, Payload payload);

    CLobby& m_lobby;
    std::vector<tagGameType> m_vTypes;
    std::vector<tagGameKind> m_vKinds;
    std::vector<tagGameStation> m_vStations;
    std::vector<tagGameServer> m_vServers;
};
