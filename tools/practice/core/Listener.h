#pragma once

#include <functional>
#include <list>
#include <vector>

#include "tools/practice/core/Peer.h"

namespace practice {

inline constexpr char kLoopbackHost[] = "127.0.0.1";

/// A free loopback port and the peers that have connected to it. A Peer stays where it is until `onClosed` has
/// returned for it, so a pointer to it may be kept until then.
class Listener {
public:
    struct Handlers {
        /// Hears every message but the heart-beat.
        std::function<void(Peer& peer, std::uint16_t main, std::uint16_t sub, Payload payload)> onMessage;
        std::function<void(Peer& peer)> onClosed = [](Peer&) {};
    };

    /// Throws std::system_error when no port can be had.
    explicit Listener(Handlers handlers);

    std::uint16_t port() const { return m_socket.localPort(); }
    std::list<Peer>& peers() { return m_peers; }

    /// The sockets on which something can arrive.
    std::vector<int> handles() const;

    /// Accepts, reads and reports all that has come, without waiting.
    void poll();

private:
    void serve(Peer& peer);

    Handlers m_handlers;
    NetEngine::BaseSock m_socket;
    std::list<Peer> m_peers;
};

}  // namespace practice
