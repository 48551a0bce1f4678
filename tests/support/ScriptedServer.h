#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "runtime/net/Connection.h"

/// One message as it travelled: `WireMessage{2, 1, Bytes().u16(0xFFFF).str()}`.
struct WireMessage {
    std::uint16_t main = 0;
    std::uint16_t sub = 0;
    std::string payload;

    bool operator==(const WireMessage&) const = default;
};

std::ostream& operator<<(std::ostream& out, const WireMessage& message);

/// A peer on a free loopback port that says only what a test tells it to. It has no thread and needs no polling:
/// each call first accepts and reads whatever has come. A new connection takes the place of the one before.
class ScriptedServer {
public:
    static constexpr char kHost[] = "127.0.0.1";

    ScriptedServer();

    std::uint16_t port() const { return m_port; }

    /// The client must have sent something first, as only its first frame gives the key.
    void send(CommandWord main, CommandWord sub, std::string_view payload = {});

    /// The next frame of the stream, for the test to cut up or damage and pass to `sendBytes`.
    std::string frame(CommandWord main, CommandWord sub, std::string_view payload = {});
    void sendBytes(std::string_view bytes);

    /// The client's messages since the last call, without heart-beats.
    std::vector<WireMessage> take();
    /// The oldest of them alone.
    std::optional<WireMessage> takeOne();

    int heartBeats();
    /// How many connections it has accepted in all.
    int connections();
    bool connected();

    /// Closes the current connection.
    void drop();
    /// Resets it instead, as a peer that has crashed or lost its state does: the client's next write fails.
    void reset();
    /// Refuses all further connections.
    void stopListening();

private:
    void catchUp();
    void readAll();

    NetEngine::BaseSock m_listener;
    std::uint16_t m_port = 0;
    std::optional<NetEngine::Connection> m_client;
    std::vector<WireMessage> m_vReceived;
    int m_iHeartBeats = 0;
    int m_iConnections = 0;
};
