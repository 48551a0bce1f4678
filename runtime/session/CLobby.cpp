/*
 * Joins the login and game sockets of the net manager to one lobby object. Each connect call hands
 * over the object itself as sink, so later events come back to it through OnConnect, OnDisconnect,
 * OnReconnected and OnPacket, which sort them by socket id. Packets go on to the engine of their
 * connection, connection events straight to the login or game sink. The server list inside
 * m_lobbyEngine decides where ConnectGameServer can dial, so the list and SetStartGame must come
 * before it.
 */
#include "runtime/session/CLobby.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "runtime/net/NetManager.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/session/LoginTraffic.h"
#include "runtime/util/CBaseFunc.h"

namespace {

using NetEngine::Endpoint;

NetEngine::NetManager& net() {
    return *NetEngine::NetManager::getInstance();
}

std::unique_ptr<CLobby>& theLobby() {
    net();  // made first, so that it is still there when the lobby object goes
    static std::unique_ptr<CLobby> lobby;
    return lobby;
}

/// A number that is no port stands for port 0, which is never dialled, rather than for another port.
std::uint16_t portNumber(long long number) {
    // The range is checked on the wide type before the cast. 65537 gives 0 here, where a bare cast
    // would wrap it to port 1.
    return number > 0 && number <= std::numeric_limits<std::uint16_t>::max() ? static_cast<std::uint16_t>(number) : 0;
}

// Host and port are taken from the same source, the first one with a host. A given host with port
// 0 therefore stays at port 0 and does not borrow the remembered port.
Endpoint loginAddress(const std::string& host, int port) {
    if (!host.empty()) return {host, portNumber(port)};

    const std::string remembered = SysFunc::LoadStringData(stored::kLoginHost);
    if (!remembered.empty()) return {remembered, portNumber(SysFunc::LoadIntData(stored::kLoginPort))};

    const GameDataCache* cache = GameDataCache::sharedCache();
    return {cache->loginIP(), portNumber(CBaseFunc::ston<long long>(cache->loginPort()))};
}

}  // namespace

ILobby* ILobby::CreateLobby() {
    // The static pointer keeps ownership. Callers get a plain pointer that they must not delete,
    // and that dies with ReleaseLobby.
    if (!theLobby()) theLobby() = std::make_unique<CLobby>();
    return theLobby().get();
}

void ILobby::ReleaseLobby(ILobby* lobby) {
    // A pointer other than the current lobby's is ignored. After a release the next CreateLobby
    // builds a fresh object.
    if (lobby == theLobby().get()) theLobby().reset();
}

CLobby::~CLobby() {
    // The net manager was given this object as sink, so it must let go of the pointer before the
    // object is gone.
    net().forgetSink(this);
    if (g_lpLobby == this) g_lpLobby = nullptr;
}

void CLobby::OnUpdate(float dt) {
    net().OnUpdate(dt);
}

bool CLobby::ConnectLoginServer(const std::string& host, int port) {
    return net().connectServer(loginAddress(host, port), SOCKET_LOGIN, this);
}

void CLobby::DisconnectLoginServer() {
    net().disconnectServer(SOCKET_LOGIN);
}

bool CLobby::ConnectGameServer(int kind) {
    // The index counts within the kind. Until SetStartGame is called it is -1, which finds no
    // server, so nothing is dialled.
    const auto server = GetServerIndexInfo(kind, m_iStartIndex);
    return server && net().connectServer({server->address.str(), server->port}, SOCKET_GAME, this);
}

void CLobby::DisconnectGameServer() {
    net().disconnectServer(SOCKET_GAME);
}

void CLobby::Send2Lobby(CommandWord main, CommandWord sub, std::string_view payload) {
    LoginTraffic::noteSent();
    net().Send(SOCKET_LOGIN, main, sub, payload);
}

void CLobby::Send2Game(CommandWord main, CommandWord sub, std::string_view payload) {
    net().Send(SOCKET_GAME, main, sub, payload);
}

std::vector<tagGameServer> CLobby::GetServerListByKindid(int kind) const {
    std::vector<tagGameServer> servers = GetServerList();
    // Erasing keeps the order of the rest, on which indexes rely: with kinds 994, 998, 994 in the
    // list, index 1 of kind 994 is the third server.
    std::erase_if(servers, [kind](const tagGameServer& server) { return server.kindId != kind; });
    return servers;
}

ILobby::ServerPlace CLobby::GetKindIdByServerId(int serverId) const {
    const auto& servers = m_lobbyEngine.servers();
    const auto found = std::ranges::find(servers, serverId, &tagGameServer::serverId);
    if (found == servers.end()) return {};
    // Counts in the whole list, so it is no index for GetServerIndexInfo: the third server of 994,
    // 998, 994 has position 2 here but index 1 there.
    return {.kind = found->kindId, .position = static_cast<int>(found - servers.begin())};
}

std::optional<tagGameServer> CLobby::GetServerIndexInfo(int kind, int index) const {
    const auto servers = GetServerListByKindid(kind);
    if (index < 0 || index >= std::ssize(servers)) return std::nullopt;
    return servers[index];
}

void CLobby::OnConnect(int id) {
    reportConnection(id, kSessionOk, "成功");
}

void CLobby::OnDisconnect(int id) {
    // Noted before the sink is told, so that anything the sink sends from inside the event is
    // noted after it.
    if (id == SOCKET_LOGIN) LoginTraffic::noteHeard();
    reportConnection(id, kSessionDisconnected, "断开");
}

void CLobby::OnReconnected(int id) {
    const std::string text = "重连";
    if (id == SOCKET_LOGIN) tell(&ILogin::OnRespReConnectLogin, kSessionOk, text);
    if (id == SOCKET_GAME) tell(&IGame::OnRespReConnectGame, kSessionOk, text);
}

void CLobby::OnPacket(int id, std::uint16_t main, std::uint16_t sub, Payload payload) {
    if (id == SOCKET_LOGIN) {
        LoginTraffic::noteHeard();
        m_lobbyEngine.OnReceivePacket(main, sub, payload);
    }
    if (id == SOCKET_GAME) m_gameEngine.OnReceivePacket(main, sub, payload);
}

void CLobby::reportConnection(int id, SessionCode code, const std::string& text) {
    if (id == SOCKET_LOGIN) tell(&ILogin::OnRespConnectLogin, code, text);
    if (id == SOCKET_GAME) tell(&IGame::OnRespConnectGame, code, text);
}
