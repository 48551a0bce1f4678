#pragma once

#include "runtime/net/BaseSock.h"
#include "runtime/net/FrameCodec.h"

namespace NetEngine {

/// Messages over a connected socket, at either end. Bytes that the system cannot take yet are kept and written
/// by later polls, since a gap would ruin the scrambled stream.
class Connection {
public:
    static constexpr std::size_t kReceiveChunk = 5840;
    static constexpr std::size_t kMaxUnsent = 1 << 20;

    enum class Poll {
        kIdle,
        kReceived,  ///< there may be more to read
        kBroken,    ///< given once: the peer has gone, sent a malformed frame or long since stopped reading
    };

    Connection(BaseSock socket, Side side) : m_socket(std::move(socket)), m_codec(side) {}

    int handle() const { return m_socket.GetHandle(); }
    bool isOpen() const { return m_socket.isConnected(); }

    /// A write that fails closes the connection, and the next poll reports it broken.
    void send(CommandWord main, CommandWord sub, std::string_view payload = {});
    void sendData(std::string_view bytes);
    /// The message's frame, which must go to sendData before any later one.
    std::string encode(CommandWord main, CommandWord sub, std::string_view payload);

    /// Writes what is waiting, reads one chunk and hands over the messages that it completes. The handler may send
    /// and close, but not destroy the connection.
    Poll poll(const MessageHandler& handler);

    /// Nothing more is handed over or reported.
    void close();

private:
    bool flush();
    void writeQueued();
    bool receive();
    void markBroken();

    BaseSock m_socket;
    FrameCodec m_codec;
    std::string m_strUnsent;
    bool m_bBreakUnreported = false;
};

}  // namespace NetEngine
