#include "tools/practice/core/Listener.h"

#include <system_error>

namespace practice {

Listener::Listener(Handlers handlers) : m_handlers(std::move(handlers)) {
    if (!m_socket.Create() || !m_socket.Bind(0, NetEngine::BaseSock::Reach::kLoopback)) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
}

std::vector<int> Listener::handles() const {
    std::vector<int> all{m_socket.GetHandle()};
    for (const Peer& peer : m_peers) {
        if (peer.isOpen()) all.push_back(peer.m_iHandle);
    }
    return all;
}

void Listener::poll() {
    while (auto socket = m_socket.Accept()) m_peers.emplace_back(std::move(*socket));

    // Oldest first: a client that re-dials is seen to leave before it is seen to return.
    for (auto peer = m_peers.begin(); peer != m_peers.end();) {
        serve(*peer);
        if (peer->isOpen()) {
            ++peer;
        } else {
            m_handlers.onClosed(*peer);
            peer = m_peers.erase(peer);
        }
    }
}

void Listener::serve(Peer& peer) {
    const NetEngine::MessageHandler handler = [&](std::uint16_t main, std::uint16_t sub, Payload payload) {
        if (main == NetEngine::frame::kHeartBeatMain && sub == NetEngine::frame::kHeartBeatSub) return;
        m_handlers.onMessage(peer, main, sub, payload);
    };
    while (peer.m_connection.poll(handler) == NetEngine::Connection::Poll::kReceived) continue;
}

}  // namespace practice
