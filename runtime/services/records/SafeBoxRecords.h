#pragma once

// Main 4: the safe box, which keeps beans apart from those that the player carries.

#include "runtime/util/Record.h"

enum class BankOperation : std::uint16_t { kSave = 1, kTakeOut = 2 };

struct CMD_GP_UserBankInfoReq {
    static constexpr std::uint16_t kSub = 330;

    std::uint32_t userId = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.userId); }
};
static_assert(wireSize<CMD_GP_UserBankInfoReq> == 4);

struct CMD_GP_UserBankInfoRep {
    static constexpr std::uint16_t kSub = 331;

    std::int16_t result = 0;  ///< 0 on success
    std::uint32_t userId = 0;
    std::uint32_t carried = 0;
    std::uint32_t deposit = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.result, self.userId, self.carried, self.deposit); }
};
static_assert(wireSize<CMD_GP_UserBankInfoRep> == 14);

/// The two amounts are those wanted after the move.
struct CMD_GP_UserBankChargeReq {
    static constexpr std::uint16_t kSub = 332;

    BankOperation operation{};
    std::uint32_t userId = 0;
    std::uint32_t carried = 0;
    std::uint32_t deposit = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.operation, self.userId, self.carried, self.deposit); }
};
static_assert(wireSize<CMD_GP_UserBankChargeReq> == 14);

struct CMD_GP_UserBankChargeRep {
    static constexpr std::uint16_t kSub = 333;

    std::int16_t result = 0;  ///< 0 on success
    std::uint32_t userId = 0;
    std::uint32_t carried = 0;  ///< the new bean balance

    static constexpr void fields(auto& self, auto&& io) { io(self.result, self.userId, self.carried, unused<4>); }
};
static_assert(wireSize<CMD_GP_UserBankChargeRep> == 14);
