#pragma once

#include "runtime/net/Connection.h"
#include "runtime/session/Commands.h"

namespace practice {

/// One client's connection to the login server or to a room. Sending to a closed one does nothing.
class Peer {
public:
    explicit Peer(NetEngine::BaseSock socket)
        : m_iHandle(socket.GetHandle()), m_connection(std::move(socket), NetEngine::Side::kServer) {}

    /// Who has proved their password on this connection; 0 until someone has.
    std::uint32_t userId() const { return m_dwUserId; }
    void setUserId(std::uint32_t userId) { m_dwUserId = userId; }

    void send(CommandWord main, CommandWord sub, std::string_view payload = {}) {
        m_connection.send(main, sub, payload);
    }
    void send(CommandWord main, CommandWord sub, const WireRecord auto& record) {
        send(main, sub, encodeRecord(record));
    }

    /// Sends a record of the login server's main 4.
    template <WireRecord Reply>
    void send(const Reply& reply) {
        send(LoginMain::kUser, Reply::kSub, reply);
    }

    /// The listener reports it closed at its next poll, as if the client had gone.
    void close() { m_connection.close(); }
    bool isOpen() const { return m_connection.isOpen(); }

private:
    friend class Listener;

    int m_iHandle;
    NetEngine::Connection m_connection;
    std::uint32_t m_dwUserId = 0;
};

}  // namespace practice
