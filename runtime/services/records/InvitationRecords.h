/*
 * Lays out three exchanges: asking whether a player may enter a friend's code, entering it, and
 * reading what the player's own invitations have earned. The first two requests carry a deviceId
 * beside the user id, the third only the user id. The static_asserts fix the sizes, and the last
 * reply also has an admit step that bounds its count.
 */
#pragma once

// Main 4: invitations. A player's invitation code is their user id.

#include "runtime/util/Record.h"

/// May this player still enter a friend's code?
struct CMD_GP_UserCanSpreadReq {
    static constexpr std::uint16_t kSub = 204;

    std::uint32_t userId = 0;
    FixedText<33> deviceId;

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.deviceId); }
};
static_assert(wireSize<CMD_GP_UserCanSpreadReq> == 37);

struct CMD_GP_UserCanSpreadRep {
    static constexpr std::uint16_t kSub = 205;

    std::uint32_t userId = 0;
    std::int16_t result = 0;  ///< 0: yes
    FixedText<128> message;

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.result, self.message); }
};
static_assert(wireSize<CMD_GP_UserCanSpreadRep> == 134);

struct CMD_GP_UserGetSpreadReq {
    static constexpr std::uint16_t kSub = 206;

    std::uint32_t userId = 0;
    // Both numbers are user ids of the same type, so a swap compiles: userId is the player
    // entering the code, friendCode the one who gave it.
    std::uint32_t friendCode = 0;
    FixedText<33> deviceId;

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.friendCode, self.deviceId); }
};
static_assert(wireSize<CMD_GP_UserGetSpreadReq> == 41);

struct CMD_GP_UserGetSpreadRep {
    static constexpr std::uint16_t kSub = 207;
    static constexpr std::int16_t kWrongCode = 2;

    std::uint32_t userId = 0;
    std::int16_t result = 0;  ///< 0 on success
    FixedText<128> message;

    // The 12 skipped bytes put result at 16, whereas CMD_GP_UserCanSpreadRep has it at 4.
    static constexpr void fields(auto& self, auto&& io) { io(self.userId, unused<12>, self.result, self.message); }
};
static_assert(wireSize<CMD_GP_UserGetSpreadRep> == 146);

struct CMD_GP_UserGetSpreaderInfoReq {
    static constexpr std::uint16_t kSub = 208;

    std::uint32_t userId = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.userId); }
};
static_assert(wireSize<CMD_GP_UserGetSpreaderInfoReq> == 4);

struct CMD_GP_UserGetSpreaderInfoResult {
    static constexpr std::uint16_t kSub = 209;
    static constexpr std::int16_t kMaxFriends = 10;

    std::uint32_t userId = 0;
    std::uint32_t totalReward = 0;  ///< in gold beans
    std::uint32_t totalFriends = 0;
    std::int16_t count = 0;  ///< friends listed here
    std::int16_t result = 0;
    // All ten slots travel whatever count says, so the size stays 484; slots from count on hold no
    // listed friend.
    std::array<std::int16_t, kMaxFriends> rewards{};
    std::array<FixedText<32>, kMaxFriends> names;
    FixedText<128> message;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.userId, self.totalReward, self.totalFriends, self.count, self.result, self.rewards, self.names,
           self.message);
    }
    // Makes count fit as a loop bound for the arrays: 25 becomes 10 and -3 becomes 0. It corrects
    // and never refuses. totalFriends stays as read and may exceed ten, so don't index with it.
    bool admit() {
        count = std::clamp<std::int16_t>(count, 0, kMaxFriends);
        return true;
    }
};
static_assert(wireSize<CMD_GP_UserGetSpreaderInfoResult> == 484);
