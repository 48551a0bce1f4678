#pragma once

#include "runtime/net/Connection.h"

namespace NetEngine {

class NetManager;

/// One attempt to reach a server and, when it succeeds, the connection with its heart-beat.
class NetClient {
public:
    NetClient(NetManager& manager, int id) : m_manager(manager), m_iId(id) {}

    bool connect(const Endpoint& server);
    /// Nobody is told.
    void close();
    bool isConnected() const { return m_connection && m_connection->isOpen(); }
    /// Only while it is connected.
    int handle() const { return m_connection->handle(); }

    void Send(CommandWord main, CommandWord sub, std::string_view payload = {});

    /// Sends a heart-beat when one is due, and passes what has arrived to the manager.
    void tick(float dt);

    void SetAutoReconnect(bool enabled) { m_bAutoReconnect = enabled; }
    bool isDueToReopen() const;
    const Endpoint& server() const { return m_server; }

private:
    void beat(float dt);
    void noticeSocketDisconnect();

    NetManager& m_manager;
    int m_iId;
    Endpoint m_server;
    std::optional<Connection> m_connection;
    bool m_bAutoReconnect = true;
    std::uint32_t m_dwLastAttempt = 0;
    float m_fSinceHeartBeat = 0;
};

}  // namespace NetEngine
