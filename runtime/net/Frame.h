#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

/// Every message travels as one frame, its integers little-endian:
///
///     version (1)  check byte (1)  frame size (2)  |  main (2)  sub (2)  payload
///
/// All that is right of the bar is scrambled. In a client's first frame the starting key stands, in plain, before
/// the payload.
namespace NetEngine::frame {

inline constexpr std::uint8_t kVersion = 0x66;

inline constexpr std::size_t kCheckOffset = 1;
inline constexpr std::size_t kSizeOffset = 2;
inline constexpr std::size_t kMainOffset = 4;
inline constexpr std::size_t kSubOffset = 6;
inline constexpr std::size_t kHeaderSize = 8;
inline constexpr std::size_t kKeySize = 4;

inline constexpr std::size_t kMaxSize = 8200;
/// The most that a client sends in one frame.
inline constexpr std::size_t kMaxRequestPayload = 8176;

inline constexpr std::uint16_t kHeartBeatMain = 1;
inline constexpr std::uint16_t kHeartBeatSub = 10;

inline std::uint16_t loadWord(const char* at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(at[0]) | static_cast<std::uint8_t>(at[1]) << 8);
}

inline void storeWord(char* at, std::size_t value) {
    at[0] = static_cast<char>(value);
    at[1] = static_cast<char>(value >> 8);
}

/// The stream holds something that is not a frame, and nothing after it can be trusted.
class Malformed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace NetEngine::frame
