/*
 * Checks the binary streams and the records built on them. A record lists its members once in
 * `fields`, and that list drives its size, its encoding and its decoding. The expected bytes are
 * put together by hand with `Bytes`, so an error in the record code cannot cancel itself out.
 */
#include <gtest/gtest.h>

#include "runtime/util/Payload.h"
#include "tests/support/Bytes.h"

namespace {

enum class Mood : std::uint8_t { Calm = 1, Cross = 2 };

struct Point {
    std::int16_t x;

    static constexpr void fields(auto& self, auto&& io) { io(self.x); }
};

struct Sample {
    std::uint32_t chair;
    Mood mood;
    FixedText<4> name;
    std::array<Point, 2> points;
    std::int64_t score;

    // The order of the arguments is the order on the wire, and `unused<2>` takes up two bytes
    // without a member.
    static constexpr void fields(auto& self, auto&& io) {
        io(self.chair, self.mood, unused<2>, self.name, self.points, self.score);
    }
    // Gets the argument passed to `read`, which drops the record when this returns false.
    bool admit(std::uint32_t seats) const { return chair < seats; }
};
// Packed without alignment gaps: 4 + 1 + 2 + 4 + 2 * 2 + 8 = 23.
static_assert(wireSize<Sample> == 23);

constexpr std::uint32_t kSeats = 4;

template <class Operation>
int codeThrownBy(Operation operation) {
    try {
        operation();
    } catch (const biosexception& overrun) {
        return overrun.code;
    }
    // Zero stands for no exception, so a missing throw fails the comparison with 1 or 2.
    return 0;
}

TEST(BinaryStream, AnOverrunThrowsItsCodeAndLeavesTheCursor) {
    char buffer[3] = {};
    bostream out(buffer, sizeof buffer);
    out << std::uint16_t{0x0201};
    // One byte is left for a two-byte value. The code equals the size of the value that did not
    // fit, and the last byte can still be written afterwards.
    EXPECT_EQ(codeThrownBy([&] { out << std::uint16_t{1}; }), 2);
    out << std::uint8_t{3};
    EXPECT_EQ(out.length(), 3u);

    bistream in(buffer, sizeof buffer);
    std::uint16_t word = 0;
    std::uint8_t byte = 0;
    in >> word;
    EXPECT_EQ(codeThrownBy([&] { in >> word; }), 2);
    in >> byte;
    EXPECT_EQ(codeThrownBy([&] { in >> byte; }), 1);
    EXPECT_EQ(word, 0x0201);
    EXPECT_EQ(byte, 3);
}

TEST(BinaryStream, SwapPutsTheMostSignificantByteFirst) {
    char buffer[4] = {};
    bostream(buffer, sizeof buffer, true) << std::uint32_t{0x01020304};
    EXPECT_EQ(std::string(buffer, 4), "\x01\x02\x03\x04");

    std::uint32_t value = 0;
    bistream(buffer, sizeof buffer, true) >> value;
    EXPECT_EQ(value, 0x01020304u);
}

TEST(Record, IsWrittenPackedWithItsTextCutBeforeTheLastByte) {
    const Sample sample{3, Mood::Cross, "toolong", {{{-1}, {258}}}, -2};
    EXPECT_EQ(encodeRecord(sample), Bytes().u32(3).u8(2).zeros(2).text("too", 4).u16(-1).u16(258).u64(-2).str());
}

TEST(Record, MayLackEightBytesButNoMore) {
    // This makes 15 bytes, the full 23 less the eight of the score, which then reads as 0. The
    // name fills all four bytes and has no closing zero.
    const std::string bytes = Bytes().u32(3).u8(1).raw("??full").u16(5).u16(-6).str();
    const auto sample = Payload(bytes).read<Sample>(kSeats);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->name.view(), "full");
    EXPECT_EQ(sample->points[1].x, -6);
    EXPECT_EQ(sample->score, 0);

    // At 14 bytes `read` refuses, while `readPadded` still fills up the rest.
    const Payload tooShort(std::string_view(bytes).substr(0, bytes.size() - 1));
    EXPECT_FALSE(tooShort.read<Sample>(kSeats));
    EXPECT_TRUE(tooShort.readPadded<Sample>(kSeats));
}

TEST(Record, IsDroppedWhenItsOwnCheckRefusesIt) {
    // The record has its full 23 bytes, but chair 4 is not below 4 seats.
    EXPECT_FALSE(Payload(Bytes().u32(kSeats).zeros(19)).read<Sample>(kSeats));
}

}  // namespace
