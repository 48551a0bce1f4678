#pragma once

#include <cstdint>

#include "runtime/util/Payload.h"

enum SocketId : int { SOCKET_LOGIN = 1, SOCKET_GAME = 2 };

namespace NetEngine {

/// Hears the events of a socket id. It may open and close connections from inside any of them.
class INetManagerCallback {
public:
    virtual void OnConnect(int id) = 0;
    virtual void OnReconnected(int id) = 0;
    /// A failed attempt or a drop.
    virtual void OnDisconnect(int id) = 0;
    virtual void OnPacket(int id, std::uint16_t main, std::uint16_t sub, Payload payload) = 0;

protected:
    ~INetManagerCallback() = default;
};

}  // namespace NetEngine
