/*
 * Runs one client connection: it dials, sends heart-beats from tick, and passes messages and
 * breaks to the manager under its id. A handler may close the connection during a poll, so close
 * leaves the Connection object in place.
 */
#include "runtime/net/NetClient.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "runtime/net/NetManager.h"

namespace NetEngine {
namespace {

constexpr float kHeartBeatSeconds = 10;
constexpr std::uint32_t kReopenAfterMs = 30'000;

}  // namespace

bool NetClient::connect(const Endpoint& server) {
    close();
    m_server = server;
    // Noted before dialling, so that a failed attempt also starts the wait before the next one.
    m_dwLastAttempt = engine::tickCount();
    BaseSock socket;
    if (!socket.Create() || !socket.Connect(server.host, server.port)) return false;
    m_connection.emplace(std::move(socket), Side::kClient);
    return true;
}

void NetClient::close() {
    if (m_connection) m_connection->close();
}

void NetClient::Send(CommandWord main, CommandWord sub, std::string_view payload) {
    if (payload.size() > frame::kMaxRequestPayload) {
        engine::log("Message {}/{} is too long to send: {} bytes", main.number(), sub.number(), payload.size());
    } else if (m_connection) {
        m_connection->send(main, sub, payload);
    }
}

void NetClient::tick(float dt) {
    if (!m_connection) return;
    if (isConnected()) beat(dt);
    // Polled even when closed, because a break found by an earlier send is reported only here.
    const auto result = m_connection->poll([this](std::uint16_t main, std::uint16_t sub, Payload payload) {
        m_manager.OnPacket(m_iId, main, sub, payload);
    });
    if (result == Connection::Poll::kBroken) noticeSocketDisconnect();
}

bool NetClient::isDueToReopen() const {
    // The time runs from the last attempt, not from the break, so a connection lost after minutes
    // is due at once.
    return m_bAutoReconnect && !isConnected() && engine::tickCount() - m_dwLastAttempt > kReopenAfterMs;
}

void NetClient::beat(float dt) {
    m_fSinceHeartBeat += dt;
    if (m_fSinceHeartBeat <= kHeartBeatSeconds) return;
    m_fSinceHeartBeat = 0;
    Send(frame::kHeartBeatMain, frame::kHeartBeatSub);
}

void NetClient::noticeSocketDisconnect() {
    m_manager.OnDisconnected(m_iId);
}

}  // namespace NetEngine
