#pragma once

#include <array>
#include <functional>
#include <list>
#include <string>

#include "runtime/net/CommandWord.h"
#include "runtime/net/Frame.h"
#include "runtime/net/Scrambler.h"
#include "runtime/util/Payload.h"

namespace NetEngine {

/// One received frame, unscrambled and followed by Payload::kZeroTail zeros.
struct PACKET {
    std::uint16_t main = 0;
    std::uint16_t sub = 0;
    std::uint16_t size = 0;  ///< with the header; 0 when the frame could not be unscrambled yet
    std::array<char, frame::kMaxSize + Payload::kZeroTail> frame;

    Payload payload() const { return Payload({frame.data() + frame::kHeaderSize, size - frame::kHeaderSize}); }
};

/// The payload is valid until the handler returns.
using MessageHandler = std::function<void(std::uint16_t main, std::uint16_t sub, Payload payload)>;

/// One end of a stream of frames, without the socket: messages to bytes, and bytes in any portions to messages.
/// Packets are recycled, so that receiving allocates nothing once warm.
class FrameCodec {
public:
    explicit FrameCodec(Side side) : m_scrambler(side) {}

    /// Appends the message's frame to `out`. Frames must be sent in the order in which they were made.
    void encode(std::string& out, CommandWord main, CommandWord sub, std::string_view payload);

    /// Adds received bytes and queues the frames that they complete. Throws frame::Malformed; the frames before
    /// the malformed one stay queued.
    void BuildReadyPackets(std::string_view bytes);

    /// Hands the queued frames over, in order. The handler may call ClearReadyPackets.
    void ParseReadyPackets(const MessageHandler& handler);

    void ClearReadyPackets();
    void ReleasePackets();

private:
    using Packets = std::list<PACKET>;

    void unpack(std::string_view bytes);
    Packets::iterator GetSleepPacket();
    void PushReadyPacket(Packets::iterator packet);
    void RecycleSleepPacket(Packets& from);

    Scrambler m_scrambler;
    std::string m_strReceived;
    Packets m_sleeping;
    Packets m_ready;
};

}  // namespace NetEngine
