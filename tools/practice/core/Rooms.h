#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "runtime/session/GameKinds.h"

namespace practice {

struct RoomInfo {
    std::uint16_t serverId;
    GameKindId kind;
    std::string_view name;
    std::uint32_t minimum;  ///< a player needs more beans than this
    std::uint32_t baseScore;
    std::uint32_t crowd;  ///< listed as online: bots are made only as they are needed
};

/// Every room, in the order of the server list.
inline constexpr std::array<RoomInfo, 15> kRooms{{
    {1, kKindMain, "新手场", 1000, 100, 386},
    {2, kKindMain, "初级场", 10000, 500, 214},
    {3, kKindMain, "中级场", 50000, 2000, 97},
    {4, kKindMain, "高级场", 200000, 10000, 32},
    {11, kKindThree, "新手场", 1000, 100, 268},
    {12, kKindThree, "初级场", 10000, 500, 143},
    {13, kKindThree, "中级场", 50000, 2000, 61},
    {14, kKindThree, "高级场", 200000, 10000, 18},
    {21, kKindBull, "新手场", 1000, 10, 305},
    {22, kKindBull, "初级场", 10000, 50, 172},
    {23, kKindBull, "中级场", 50000, 200, 84},
    {24, kKindBull, "高级场", 200000, 1000, 26},
    {31, kKindBullPrivate, "牛牛", 1000, 10, 45},
    {41, kKindSY, "新手场", 1000, 100, 73},
    {51, kKindTS, "新手场", 1000, 100, 58},
}};

/// What a private room may be played for.
struct PrivateStakes {
    int baseScore;
    int thousands;  ///< the lowest minimum that its owner may set
};

inline constexpr PrivateStakes kPrivateStakes[] = {{10, 10}, {20, 15}, {50, 40}, {100, 80}};

}  // namespace practice
