#include "runtime/net/Connection.h"

#include <utility>

#include "engine/base/Log.h"

namespace NetEngine {

void Connection::send(CommandWord main, CommandWord sub, std::string_view payload) {
    if (!isOpen()) return;
    m_codec.encode(m_strUnsent, main, sub, payload);
    writeQueued();
}

void Connection::sendData(std::string_view bytes) {
    if (!isOpen()) return;
    m_strUnsent += bytes;
    writeQueued();
}

std::string Connection::encode(CommandWord main, CommandWord sub, std::string_view payload) {
    std::string bytes;
    m_codec.encode(bytes, main, sub, payload);
    return bytes;
}

Connection::Poll Connection::poll(const MessageHandler& handler) {
    if (isOpen() && !flush()) markBroken();
    const bool received = isOpen() && receive();
    m_codec.ParseReadyPackets(handler);
    if (std::exchange(m_bBreakUnreported, false)) return Poll::kBroken;
    return received ? Poll::kReceived : Poll::kIdle;
}

void Connection::close() {
    if (isOpen()) flush();
    m_socket.Close();
    m_codec.ClearReadyPackets();
    m_bBreakUnreported = false;
}

bool Connection::flush() {
    const auto written = m_socket.Send(m_strUnsent);
    if (written) m_strUnsent.erase(0, *written);
    return written.has_value();
}

// A write is often the first to find that the peer has gone: a heart-beat, or a request that the player makes
// before the next read. The break is reported by the next poll, as one that a read finds, and never from inside
// the caller's send, which may itself be running in a handler.
void Connection::writeQueued() {
    if (!flush()) {
        markBroken();
    } else if (m_strUnsent.size() > kMaxUnsent) {
        engine::log("The peer has left {} bytes unread", m_strUnsent.size());
        markBroken();
    }
}

bool Connection::receive() {
    std::array<char, kReceiveChunk> chunk;
    const auto received = m_socket.Recv(chunk);
    if (!received) markBroken();
    if (received.value_or(0) == 0) return false;
    try {
        m_codec.BuildReadyPackets({chunk.data(), *received});
    } catch (const std::exception& failure) {
        engine::logLine(failure.what());
        markBroken();
    }
    return true;
}

void Connection::markBroken() {
    m_socket.Close();
    m_bBreakUnreported = true;
}

}  // namespace NetEngine
