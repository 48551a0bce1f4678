#pragma once

#include <map>

#include "tools/practice/core/Listener.h"

namespace practice {

/// The login server's port. It decodes each request and hands it to the desk that has registered for it; a request
/// that nobody has registered for is logged.
class LoginServer {
public:
    /// kLoggedIn drops a request from a peer that is not logged in, or whose `userId` field is not the peer's own.
    enum class Access { kLoggedIn, kAnyone };

    LoginServer();

    /// The request's type tells its sub of main 4.
    template <WireRecord Request, class Desk>
    void on(Desk* desk, void (Desk::*handler)(Peer&, const Request&), Access access = Access::kLoggedIn) {
        on(LoginMain::kUser, Request::kSub, desk, handler, access);
    }

    template <WireRecord Request, class Desk>
    void on(CommandWord main, CommandWord sub, Desk* desk, void (Desk::*handler)(Peer&, const Request&),
            Access access = Access::kLoggedIn) {
        m_routes[{main.number(), sub.number()}] = [=](Peer& peer, Payload payload) {
            const auto request = payload.read<Request>();
            if (request && (access == Access::kAnyone || isFromUser(peer, *request))) (desk->*handler)(peer, *request);
        };
    }

    /// For what the server sends unasked once a player has the server list and the configuration.
    void afterLogin(std::function<void(Peer&)> greeting) { m_vGreetings.push_back(std::move(greeting)); }
    void greet(Peer& peer) const;

    /// Sends a main-4 record to a player, if they are in the lobby.
    void sendTo(std::uint32_t userId, const WireRecord auto& record) {
        for (Peer& peer : m_listener.peers()) {
            if (peer.userId() == userId) peer.send(record);
        }
    }

    void broadcast(const WireRecord auto& record) {
        for (Peer& peer : m_listener.peers()) {
            if (peer.userId() != 0) peer.send(record);
        }
    }

    Listener& listener() { return m_listener; }

private:
    static bool isFromUser(const Peer& peer, const auto& request) {
        if constexpr (requires { request.userId; }) {
            if (request.userId != peer.userId()) return false;
        }
        return peer.userId() != 0;
    }

    void dispatch(Peer& peer, std::uint16_t main, std::uint16_t sub, Payload payload) const;

    std::map<std::pair<std::uint16_t, std::uint16_t>, std::function<void(Peer&, Payload)>> m_routes;
    std::vector<std::function<void(Peer&)>> m_vGreetings;
    Listener m_listener;
};

}  // namespace practice
