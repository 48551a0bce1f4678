#pragma once

#include <vector>

#include "tests/support/Bytes.h"
#include "tests/support/ScriptedServer.h"
#include "tools/practice/PracticeServer.h"

/// A bare connection to one of the practice server's ports, for tests that speak to it in bytes.
class PracticeClient {
public:
    PracticeClient(practice::PracticeServer& server, std::uint16_t port)
        : m_server(server), m_connection(dial(port), NetEngine::Side::kClient) {}
    explicit PracticeClient(practice::PracticeServer& server) : PracticeClient(server, server.loginPort()) {}

    /// Sends a message and returns all that the server says at once.
    std::vector<WireMessage> ask(std::uint16_t main, std::uint16_t sub, std::string_view payload = {}) {
        m_connection.send(main, sub, payload);
        return take();
    }

    /// Polls the server and returns what it has sent since the last call.
    std::vector<WireMessage> take() {
        m_server.poll();
        std::vector<WireMessage> messages;
        const auto keep = [&](std::uint16_t main, std::uint16_t sub, Payload payload) {
            messages.push_back({main, sub, std::string(payload.bytes())});
        };
        while (m_connection.poll(keep) == NetEngine::Connection::Poll::kReceived) continue;
        return messages;
    }

    std::vector<WireMessage> registerGuest() { return ask(1, 3, Bytes().u16(100).u8(0).u32(0x10001).zeros(130)); }
    std::vector<WireMessage> logIn(std::string_view account, std::string_view passwordMd5) {
        return ask(1, 1, Bytes().u32(0x10001).text(account, 32).text(passwordMd5, 66));
    }

private:
    static NetEngine::BaseSock dial(std::uint16_t port) {
        NetEngine::BaseSock socket;
        socket.Create();
        socket.Connect(practice::kLoopbackHost, port);
        return socket;
    }

    practice::PracticeServer& m_server;
    NetEngine::Connection m_connection;
};
