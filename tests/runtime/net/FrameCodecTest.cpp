/*
 * Checks the codec that turns messages into wire frames and back, with a client and a server
 * instance facing each other. The encode helper returns the bytes of one frame, while decode feeds
 * bytes in through BuildReadyPackets and collects whole messages through ParseReadyPackets. Both
 * codecs carry state from frame to frame, so frames must be decoded in the order they were
 * encoded, and the client has to speak first.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "runtime/net/FrameCodec.h"
#include "runtime/util/CAgEncrypt.h"
#include "tests/support/Bytes.h"
#include "tests/support/ScriptedServer.h"

using namespace NetEngine;
using testing::ElementsAre;

namespace {

class FrameCodecTest : public testing::Test {
protected:
    FrameCodecTest() { engine::useClock(&clock); }
    // The clock is global, so it is detached before the member it points to dies.
    ~FrameCodecTest() override { engine::useClock(nullptr); }

    static std::string hex(std::string_view digits) { return CAgEncrypt::unTransform(digits); }

    static std::string encode(FrameCodec& codec, const WireMessage& message) {
        std::string bytes;
        codec.encode(bytes, message.main, message.sub, message.payload);
        return bytes;
    }

    static std::vector<WireMessage> decode(FrameCodec& codec, std::string_view bytes) {
        std::vector<WireMessage> messages;
        codec.BuildReadyPackets(bytes);
        codec.ParseReadyPackets([&](std::uint16_t main, std::uint16_t sub, Payload payload) {
            messages.push_back({main, sub, std::string(payload.bytes())});
            // A payload must be followed by eight zero bytes, so a read slightly past its end
            // meets zeros.
            EXPECT_EQ(std::string_view(payload.bytes().data() + payload.size(), 8), Bytes().zeros(8).str());
        });
        return messages;
    }

    engine::VirtualClock clock{1000};
    FrameCodec client{Side::kClient};
    FrameCodec server{Side::kServer};
    const WireMessage heartBeat{1, 10};
};

TEST_F(FrameCodecTest, GivesAndReadsTheKnownFrames) {
    const WireMessage request{101, 1, Bytes().u8(0).str()};
    const WireMessage status{2, 101, Bytes().u32(7).u16(0).u16(2).u8(2).str()};
    // The sizes show the layout: 9 bytes carry a payload of one and 17 carry nine, so a header
    // takes 8. The client's first frame has 12 for an empty payload, 4 more than that.
    const std::string first = hex("66f50c0010eeb8334cfc2d57");
    const std::string second = hex("669a09001c0da5658c");
    const std::string answer = hex("668e1100b7ee5733213c6d6f4830599d7c");

    EXPECT_EQ(encode(client, heartBeat), first);
    EXPECT_EQ(encode(client, request), second);
    EXPECT_THAT(decode(server, first + second), ElementsAre(heartBeat, request));
    EXPECT_EQ(encode(server, status), answer);
    EXPECT_THAT(decode(client, answer), ElementsAre(status));
}

TEST_F(FrameCodecTest, BothChainsStayInStepOverEveryPaddingAndTheLargestFrame) {
    for (const std::size_t size : {5, 8192, 0, 1, 2, 3, 4, 8191, 7}) {
        WireMessage message{100, static_cast<std::uint16_t>(size)};
        // Steps of 7 modulo 256 pass through all 256 byte values before they repeat.
        for (std::size_t at = 0; at < size; ++at) message.payload += static_cast<char>(255 - at * 7);
        ASSERT_THAT(decode(server, encode(client, message)), ElementsAre(message));
        ASSERT_THAT(decode(client, encode(server, message)), ElementsAre(message));
    }
}

TEST_F(FrameCodecTest, AFrameThatComesBeforeTheClientHasSpokenIsDroppedWithoutHarm) {
    EXPECT_THAT(decode(client, hex("668e1100b7ee5733213c6d6f4830599d7c")), testing::IsEmpty());

    // Had the dropped frame moved the client's state, this ordinary exchange would fail.
    decode(server, encode(client, heartBeat));
    EXPECT_THAT(decode(client, encode(server, {1, 102})), ElementsAre(WireMessage{1, 102}));
}

TEST_F(FrameCodecTest, AServerRefusesAFirstFrameWithoutAKey) {
    // Nine bytes hold a header and one byte more, three short of the 12 that a first frame needs.
    EXPECT_THROW(decode(server, hex("66f5090010eeb8334c")), frame::Malformed);
}

}  // namespace
