/*
 * Scrambles and unscrambles frames in place, with a separate chain for each direction. Each byte
 * goes through a table shifted by a running counter, each word is combined with a key, and the
 * scrambled word gives the next key. Both ends must therefore process the same frames in the same
 * order. The client chooses the starting key and sends it in its first frame; a server cannot send
 * until that has arrived.
 */
#include "runtime/net/Scrambler.h"

#include <bit>
#include <cstring>

#include "engine/base/Clock.h"
#include "runtime/net/Frame.h"

namespace NetEngine {
namespace {

static_assert(std::endian::native == std::endian::little, "words are copied as they lie in memory");

constexpr std::size_t kWordSize = 4;
constexpr std::uint8_t kCounterStep = 3;

std::uint32_t chooseStartingKey() {
    const std::uint32_t first = engine::tickCount();
    const std::uint32_t second = engine::tickCount();
    return Scrambler::nextKey(((first * second) ^ scrambling::kInitialKey) & 0xFFFF);
}

}  // namespace

// The argument may carry higher bits of the word. They do no harm: the index is masked, and run
// returns the sum modulo 256.
inline std::uint32_t Scrambler::Chain::MapSendByte(std::uint32_t byte) {
    const std::uint8_t mapped = scrambling::SendByteTable[(byte + counter) & 0xFF];
    counter += kCounterStep;
    sum += byte;
    return mapped;
}

inline std::uint32_t Scrambler::Chain::MapRecvByte(std::uint32_t byte) {
    const std::uint8_t plain = scrambling::RecvByteTable[byte & 0xFF] - counter;
    counter += kCounterStep;
    sum += plain;
    return plain;
}

inline std::uint32_t Scrambler::Chain::scramble(std::uint32_t word, std::size_t width) {
    std::uint32_t mapped = 0;
#pragma GCC unroll 4
    for (std::size_t shift = 0; shift < 8 * width; shift += 8) mapped |= MapSendByte(word >> shift) << shift;
    const std::uint32_t scrambled = mapped ^ key;
    key = nextKey(scrambled);
    return scrambled;
}

// With key 0xAABBCCDD and two bytes received, the upper half of the word becomes 0xAABB. The XOR
// turns it to zero, and the next key matches the sender's. A full word skips this step, since a
// shift by 32 bits would be undefined.
inline std::uint32_t Scrambler::Chain::unscramble(std::uint32_t word, std::size_t width) {
    // The sender filled a short last word with zeros, so the bytes that did not travel are those of the key.
    if (width < kWordSize) word |= key >> (8 * width) << (8 * width);
    const std::uint32_t mapped = word ^ key;
    key = nextKey(word);
    std::uint32_t plain = 0;
#pragma GCC unroll 4
    for (std::size_t shift = 0; shift < 8 * width; shift += 8) plain |= MapRecvByte(mapped >> shift) << shift;
    return plain;
}

/// Puts the bytes through `Step` a word at a time, and returns their plain sum.
template <auto Step>
std::uint8_t Scrambler::run(Chain& chain, std::span<char> bytes) {
    // A copy, because the compiler must assume that a store through char* changes the member.
    Chain local{.key = chain.key, .counter = chain.counter};
    const auto transform = [&local](char* at, std::size_t width) {
        std::uint32_t word = 0;
        std::memcpy(&word, at, width);
        word = (local.*Step)(word, width);
        std::memcpy(at, &word, width);
    };
    // 14 bytes make three whole words and a rest of two, which goes through with width 2. Key and
    // counter carry on into the next frame, while the sum starts afresh.
    const std::size_t rest = bytes.size() % kWordSize;
    char* const wordsEnd = bytes.data() + bytes.size() - rest;
    for (char* at = bytes.data(); at != wordsEnd; at += kWordSize) transform(at, kWordSize);
    if (rest > 0) transform(wordsEnd, rest);
    chain = local;
    return local.sum;
}

std::size_t Scrambler::EncryptBuffer(std::span<char> buffer, std::size_t length) {
    const bool carriesKey = !m_bStarted;
    if (carriesKey && m_side == Side::kServer) return 0;
    if (carriesKey) startFrom(chooseStartingKey());

    // Saved now, because run moves the chain's key on and the server needs the one it started
    // from.
    const std::uint32_t key = m_send.key;
    const std::uint8_t sum = run<&Chain::scramble>(m_send, buffer.first(length).subspan(frame::kMainOffset));
    if (carriesKey) {
        char* const payload = buffer.data() + frame::kHeaderSize;
        // The key goes in after scrambling, so it travels in plain and outside the check sum. The
        // buffer must have four bytes to spare beyond the length given.
        std::memmove(payload + frame::kKeySize, payload, length - frame::kHeaderSize);
        std::memcpy(payload, &key, frame::kKeySize);
        length += frame::kKeySize;
    }
    buffer[0] = frame::kVersion;
    // Makes the check byte and the plain bytes from the main command on add up to 0 modulo 256: a
    // sum of 0x30 gives 0xD0.
    buffer[frame::kCheckOffset] = static_cast<char>(-sum);
    frame::storeWord(&buffer[frame::kSizeOffset], length);
    return length;
}

std::size_t Scrambler::CrevasseBuffer(std::span<char> bytes) {
    if (bytes.size() < frame::kHeaderSize || bytes.size() != frame::loadWord(&bytes[frame::kSizeOffset])) return 0;
    if (!m_bStarted && m_side == Side::kClient) return 0;
    // Has to come before unscrambling: it sets the receiving chain's key and closes the gap that
    // the key left. The size field keeps the longer value, so later code must use the returned
    // size.
    if (!m_bStarted) bytes = takeStartingKey(bytes);

    const std::uint8_t sum = run<&Chain::unscramble>(m_receive, bytes.subspan(frame::kMainOffset));
    if (static_cast<std::uint8_t>(sum + bytes[frame::kCheckOffset]) != 0) throw frame::Malformed("数据包效验码错误");
    return bytes.size();
}

void Scrambler::startFrom(std::uint32_t key) {
    // Both directions start from the same key, then drift apart as each follows its own traffic.
    m_send.key = key;
    m_receive.key = key;
    m_bStarted = true;
}

std::span<char> Scrambler::takeStartingKey(std::span<char> bytes) {
    if (bytes.size() < frame::kHeaderSize + frame::kKeySize) throw frame::Malformed("first frame without a key");
    char* const payload = bytes.data() + frame::kHeaderSize;
    std::uint32_t key = 0;
    std::memcpy(&key, payload, frame::kKeySize);
    startFrom(key);
    bytes = bytes.first(bytes.size() - frame::kKeySize);
    std::memmove(payload, payload + frame::kKeySize, bytes.size() - frame::kHeaderSize);
    return bytes;
}

}  // namespace NetEngine
