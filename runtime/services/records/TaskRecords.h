#pragma once

// Main 4: the daily sign-in, the tasks and their awards, and the user configuration that holds the share texts.

#include "runtime/util/Record.h"

struct CMD_GP_UserSignInReq {
    static constexpr std::uint16_t kSub = 201;

    std::uint32_t userId = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.userId); }
};
static_assert(wireSize<CMD_GP_UserSignInReq> == 4);

struct CMD_GP_UserSignIn {
    static constexpr std::uint16_t kSub = 200;

    std::uint16_t days = 0;    ///< signed in this many days in a row
    std::uint8_t success = 0;  ///< not 0 on success
    std::uint32_t beans = 0;   ///< the new balance

    static constexpr void fields(auto& self, auto&& io) { io(unused<8>, self.days, self.success, self.beans); }
};
static_assert(wireSize<CMD_GP_UserSignIn> == 15);

struct CMD_GP_UserGetAwardReq {
    static constexpr std::uint16_t kSub = 203;

    std::uint32_t userId = 0;
    std::uint32_t awardId = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.awardId); }
};
static_assert(wireSize<CMD_GP_UserGetAwardReq> == 8);

struct CMD_GP_UserGetAward {
    static constexpr std::uint16_t kSub = 202;
    static constexpr std::uint8_t kAlreadyTaken = 99;

    std::uint32_t awardId = 0;
    std::uint32_t beans = 0;  ///< the award, to be added to the balance
    std::uint8_t result = 0;  ///< 0 on success

    static constexpr void fields(auto& self, auto&& io) { io(self.awardId, self.beans, self.result); }
};
static_assert(wireSize<CMD_GP_UserGetAward> == 9);

struct CMD_GP_UserTaskInfoReq {
    static constexpr std::uint16_t kSub = 216;

    std::uint32_t userId = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.userId); }
};
static_assert(wireSize<CMD_GP_UserTaskInfoReq> == 4);

struct CMD_GP_UserTaskInfoRep {
    static constexpr std::uint16_t kSub = 217;

    std::uint32_t userId = 0;
    FixedText<512> counters;  ///< "t3:1|t4:0|a3:5|..."

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.counters); }
};
static_assert(wireSize<CMD_GP_UserTaskInfoRep> == 516);

struct CMD_GP_UserQueryConfigReq {
    static constexpr std::uint16_t kSub = 368;

    std::uint32_t userId = 0;
    std::uint32_t version = 0;  ///< major * 65536 + minor
    std::uint32_t reserved = 0;
    FixedText<32> channel;

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.version, self.reserved, self.channel); }
};
static_assert(wireSize<CMD_GP_UserQueryConfigReq> == 44);

/// One reply for each setting.
struct CMD_GP_UserQueryConfigRep {
    static constexpr std::uint16_t kSub = 369;

    std::uint32_t userId = 0;
    CountedText<258> setting;  ///< "key|value"

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, unused<4>, self.setting); }
};
static_assert(wireSize<CMD_GP_UserQueryConfigRep> == 10);
