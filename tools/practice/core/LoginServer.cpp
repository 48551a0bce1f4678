#include "tools/practice/core/LoginServer.h"

#include "engine/base/Log.h"

namespace practice {

LoginServer::LoginServer() : m_listener({.onMessage = std::bind_front(&LoginServer::dispatch, this)}) {}

void LoginServer::greet(Peer& peer) const {
    for (const auto& greeting : m_vGreetings) greeting(peer);
}

void LoginServer::dispatch(Peer& peer, std::uint16_t main, std::uint16_t sub, Payload payload) const {
    const auto route = m_routes.find({main, sub});
    if (route == m_routes.end()) return engine::log("practice: no desk answers {}/{}", main, sub);
    route->second(peer, payload);
}

}  // namespace practice
