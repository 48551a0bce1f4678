#pragma once

#include <cstdint>
#include <span>

#include "runtime/net/ScramblingConstants.h"

namespace NetEngine {

enum class Side { kClient, kServer };

/// One end of a scrambled stream. Each byte goes through a substitution table with a moving offset, then each
/// 32-bit word is XOR-ed with a key that is derived from the scrambled word before it. Both directions start from
/// the key that the client chooses for its first frame, and neither ever starts over.
class Scrambler {
public:
    explicit Scrambler(Side side) : m_side(side) {}

    /// Turns the command words and payload in the first `length` bytes into a frame, and returns the frame's size.
    /// The buffer has room for a starting key. A server has nothing to send (0) until it has heard its client.
    std::size_t EncryptBuffer(std::span<char> buffer, std::size_t length);

    /// Unscrambles a whole frame in place and returns its size, less the starting key if it held one. A client
    /// can read nothing (0) until it has sent a frame. Throws frame::Malformed.
    std::size_t CrevasseBuffer(std::span<char> bytes);

    static constexpr std::uint16_t SeedRandMap(std::uint16_t seed) {
        return static_cast<std::uint16_t>((seed * scrambling::kMultiplier + scrambling::kAddend) >> 16);
    }

    static constexpr std::uint32_t nextKey(std::uint32_t scrambledWord) {
        const std::uint32_t low = SeedRandMap(static_cast<std::uint16_t>(scrambledWord));
        const std::uint32_t high = SeedRandMap(static_cast<std::uint16_t>(scrambledWord >> 16));
        return (low | high << 16) ^ scrambling::kKeyMask;
    }

private:
    /// The state of one direction, and the sum of the plain bytes of the frame at hand.
    struct Chain {
        std::uint32_t key = scrambling::kInitialKey;
        std::uint8_t counter = 0;
        std::uint8_t sum = 0;

        std::uint32_t MapSendByte(std::uint32_t byte);
        std::uint32_t MapRecvByte(std::uint32_t byte);
        std::uint32_t scramble(std::uint32_t word, std::size_t width);
        std::uint32_t unscramble(std::uint32_t word, std::size_t width);
    };

    template <auto Step>
    static std::uint8_t run(Chain& chain, std::span<char> bytes);

    void startFrom(std::uint32_t key);
    std::span<char> takeStartingKey(std::span<char> bytes);

    Side m_side;
    bool m_bStarted = false;
    Chain m_send;
    Chain m_receive;
};

}  // namespace NetEngine
