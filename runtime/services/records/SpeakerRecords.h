#pragma once

// Main 4: the speaker, a paid line that every player sees.

#include "runtime/util/Record.h"

struct CMD_GP_UserSendLabaReq {
    static constexpr std::uint16_t kSub = 362;

    std::uint32_t userId = 0;
    CountedText<257> text;

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.text); }
};
static_assert(wireSize<CMD_GP_UserSendLabaReq> == 6);

struct CMD_GP_UserSendLabaRep {
    static constexpr std::uint16_t kSub = 363;

    std::int16_t result = 0;  ///< 0 on success
    std::uint32_t beans = 0;  ///< the new balance

    static constexpr void fields(auto& self, auto&& io) { io(self.result, unused<4>, self.beans); }
};
static_assert(wireSize<CMD_GP_UserSendLabaRep> == 10);

struct CMD_GP_UserCheckLabaReq {
    static constexpr std::uint16_t kSub = 364;

    CountedText<255> text;

    static constexpr void fields(auto& self, auto&& io) { io(self.text); }
};
static_assert(wireSize<CMD_GP_UserCheckLabaReq> == 2);

struct CMD_GP_UserCheckLabaRep {
    static constexpr std::uint16_t kSub = 365;

    std::int16_t result = 0;  ///< 0 when the line may be sent
    CountedText<256> text;    ///< the line as the server would have it

    static constexpr void fields(auto& self, auto&& io) { io(self.result, self.text); }
};
static_assert(wireSize<CMD_GP_UserCheckLabaRep> == 4);

/// Arrives unasked.
struct CMD_GP_UserSpeakMsg {
    static constexpr std::uint16_t kSub = 366;

    std::uint16_t type = 0;  ///< 1 a player's line, 2 a system line
    CountedText<256> text;

    static constexpr void fields(auto& self, auto&& io) { io(self.type, self.text); }
};
static_assert(wireSize<CMD_GP_UserSpeakMsg> == 4);
