/*
 * Turns messages into frames and a byte stream back into messages. Received bytes gather in one
 * string until a frame is whole; it is then unscrambled into a list node, queued, handed to the
 * handler and recycled. Nodes move between the lists by splicing, so their contents are never
 * copied on the way.
 */
#include "runtime/net/FrameCodec.h"

namespace NetEngine {
namespace {

/// The size that the header at the front states. A bad header is refused without waiting for its frame.
std::size_t checkedFrameSize(std::string_view bytes) {
    const std::size_t size = frame::loadWord(&bytes[frame::kSizeOffset]);
    if (bytes[0] != frame::kVersion) throw frame::Malformed("数据包版本错误");
    if (size > frame::kMaxSize) throw frame::Malformed("数据包太大");
    if (size < frame::kHeaderSize) throw frame::Malformed("数据包太小");
    return size;
}

}  // namespace

void FrameCodec::encode(std::string& out, CommandWord main, CommandWord sub, std::string_view payload) {
    const std::size_t start = out.size();
    out.append(frame::kHeaderSize, '\0').append(payload).append(frame::kKeySize, '\0');
    const std::span<char> buffer = std::span(out).subspan(start);
    frame::storeWord(&buffer[frame::kMainOffset], main.number());
    frame::storeWord(&buffer[frame::kSubOffset], sub.number());
    // The four spare bytes are for the starting key. A payload of 10 reserves 22 bytes: a client's
    // first frame fills them, later frames are cut to 18. A result of 0 removes the message again.
    out.resize(start + m_scrambler.EncryptBuffer(buffer, frame::kHeaderSize + payload.size()));
}

void FrameCodec::BuildReadyPackets(std::string_view bytes) {
    std::string_view rest = m_strReceived.append(bytes);
    while (rest.size() >= frame::kHeaderSize) {
        const std::size_t size = checkedFrameSize(rest);
        if (rest.size() < size) break;
        unpack(rest.substr(0, size));
        rest.remove_prefix(size);
    }
    m_strReceived.erase(0, m_strReceived.size() - rest.size());
}

void FrameCodec::ParseReadyPackets(const MessageHandler& handler) {
    while (!m_ready.empty()) {
        // The packet sits in a list of its own while the handler runs, so ClearReadyPackets cannot
        // recycle it under the payload being read.
        Packets current;
        current.splice(current.end(), m_ready, m_ready.begin());
        const PACKET& packet = current.front();
        if (packet.size >= frame::kHeaderSize) handler(packet.main, packet.sub, packet.payload());
        RecycleSleepPacket(current);
    }
}

void FrameCodec::ClearReadyPackets() {
    RecycleSleepPacket(m_ready);
}

void FrameCodec::ReleasePackets() {
    m_ready.clear();
    m_sleeping.clear();
}

void FrameCodec::unpack(std::string_view bytes) {
    const auto packet = GetSleepPacket();
    char* const data = packet->frame.data();
    bytes.copy(data, bytes.size());
    // A frame that carried the key comes out four bytes shorter, 24 becoming 20. If this throws,
    // the node is still among the sleeping ones, so no damaged frame is queued.
    packet->size = static_cast<std::uint16_t>(m_scrambler.CrevasseBuffer({data, bytes.size()}));
    packet->main = frame::loadWord(data + frame::kMainOffset);
    packet->sub = frame::loadWord(data + frame::kSubOffset);
    std::fill_n(data + packet->size, Payload::kZeroTail, '\0');
    PushReadyPacket(packet);
}

FrameCodec::Packets::iterator FrameCodec::GetSleepPacket() {
    if (m_sleeping.empty()) m_sleeping.emplace_back();
    return m_sleeping.begin();
}

void FrameCodec::PushReadyPacket(Packets::iterator packet) {
    m_ready.splice(m_ready.end(), m_sleeping, packet);
}

void FrameCodec::RecycleSleepPacket(Packets& from) {
    m_sleeping.splice(m_sleeping.begin(), from);
}

}  // namespace NetEngine
