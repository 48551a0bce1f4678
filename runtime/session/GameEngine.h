#pragma once

#include "runtime/session/Commands.h"
#include "runtime/util/Payload.h"

class CLobby;

/// Decodes the messages of the game connection that all games have in common.
class GameEngine {
public:
    explicit GameEngine(CLobby& lobby) : m_lobby(lobby) {}

    void OnReceivePacket(std::uint16_t main, std::uint16_t sub, Payload payload);

    /// Logs on with a user id in decimal and a password in the clear.
    void Login(std::string_view userId, std::string_view password);
    void sitDown(std::uint16_t table, std::uint16_t chair);

private:
    void onLogonMessage(std::uint16_t sub, Payload payload);
    void onUserMessage(std::uint16_t sub, Payload payload);
    void onUserStatus(Payload payload);
    void onSystemMessage(Payload payload);

    CLobby& m_lobby;
};
