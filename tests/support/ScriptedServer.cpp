/*
 * Plays the server's side of a connection for tests, on the thread that calls it. The public calls
 * that depend on the client go through `catchUp`, which reads what the current client sent,
 * accepts new connections and sorts messages into a list and a heart-beat count. Tests then take
 * from that list or send frames back.
 */
#include "tests/support/ScriptedServer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <ostream>
#include <utility>

using namespace NetEngine;

// GoogleTest prints messages with this when a comparison fails.
std::ostream& operator<<(std::ostream& out, const WireMessage& message) {
    out << message.main << '/' << message.sub << " (" << message.payload.size() << " bytes)";
    for (const char byte : message.payload) out << fmt::format(" {:02x}", static_cast<std::uint8_t>(byte));
    return out;
}

ScriptedServer::ScriptedServer() {
    // Port 0 lets the system pick a free one, so the number is known only after binding.
    EXPECT_TRUE(m_listener.Create() && m_listener.Bind(0, BaseSock::Reach::kLoopback));
    m_port = m_listener.localPort();
}

void ScriptedServer::send(CommandWord main, CommandWord sub, std::string_view payload) {
    sendBytes(frame(main, sub, payload));
}

std::string ScriptedServer::frame(CommandWord main, CommandWord sub, std::string_view payload) {
    // Without a connected client, or when encoding yields nothing, the result is empty and the
    // test is marked as failed, but it runs on.
    const std::string bytes = connected() ? m_client->encode(main, sub, payload) : "";
    EXPECT_FALSE(bytes.empty()) << "no client that has spoken is there for " << main.number() << '/' << sub.number();
    return bytes;
}

void ScriptedServer::sendBytes(std::string_view bytes) {
    if (connected()) m_client->sendData(bytes);
}

std::vector<WireMessage> ScriptedServer::take() {
    catchUp();
    return std::exchange(m_vReceived, {});
}

std::optional<WireMessage> ScriptedServer::takeOne() {
    catchUp();
    if (m_vReceived.empty()) return std::nullopt;
    WireMessage oldest = std::move(m_vReceived.front());
    m_vReceived.erase(m_vReceived.begin());
    return oldest;
}

int ScriptedServer::heartBeats() {
    catchUp();
    return m_iHeartBeats;
}

int ScriptedServer::connections() {
    catchUp();
    return m_iConnections;
}

bool ScriptedServer::connected() {
    catchUp();
    return m_client && m_client->isOpen();
}

void ScriptedServer::drop() {
    // Reads first, so messages that arrived before the close can still be taken.
    catchUp();
    m_client.reset();
}

void ScriptedServer::reset() {
    catchUp();
    if (!m_client) return;
    // With a linger time of zero, closing the socket sends a reset instead of the normal end. The
    // option must be set before the connection is destroyed.
    const linger abort{.l_onoff = 1, .l_linger = 0};
    setsockopt(m_client->handle(), SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    m_client.reset();
}

void ScriptedServer::stopListening() {
    // Connections already waiting are accepted before the listener goes.
    catchUp();
    m_listener.Close();
}

void ScriptedServer::catchUp() {
    // The old client must be read before a new one replaces it, or its last messages would be
    // lost.
    readAll();
    while (auto socket = m_listener.Accept()) {
        m_client.emplace(std::move(*socket), Side::kServer);
        ++m_iConnections;
        readAll();
    }
}

void ScriptedServer::readAll() {
    const auto collect = [this](std::uint16_t main, std::uint16_t sub, Payload payload) {
        if (main == frame::kHeartBeatMain && sub == frame::kHeartBeatSub) {
            ++m_iHeartBeats;
        } else {
            // The payload is copied into a string, so the message does not depend on the
            // connection's buffer.
            m_vReceived.push_back({main, sub, std::string(payload.bytes())});
        }
    };
    while (m_client && m_client->poll(collect) == Connection::Poll::kReceived) continue;
}
