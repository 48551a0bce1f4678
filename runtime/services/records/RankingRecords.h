#pragma once

// Main 4: the ranking by beans. A page is one reply for each row, then an end reply.

#include "runtime/util/Record.h"

struct CMD_GP_UserRankingReq {
    static constexpr std::uint16_t kSub = 220;

    std::uint32_t page = 0;  ///< from 1
    std::uint32_t userId = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.page, self.userId); }
};
static_assert(wireSize<CMD_GP_UserRankingReq> == 8);

struct CMD_GP_UserRankingRecord {
    static constexpr std::uint16_t kSub = 221;

    std::int16_t rank = 0;
    std::uint8_t gender = 0;  ///< '0' is female
    std::uint32_t beans = 0;
    FixedText<32> nickname;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.rank, self.gender, self.beans, unused<4>, self.nickname);
    }
};
static_assert(wireSize<CMD_GP_UserRankingRecord> == 43);

struct CMD_GP_UserRankingRecordFinish {
    static constexpr std::uint16_t kSub = 222;

    std::uint32_t totalRows = 0;
    std::uint32_t pageRows = 0;
    std::int32_t ownRank = 0;  ///< 0 or less: not ranked
    FixedText<64> updateTime;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.totalRows, self.pageRows, self.ownRank, unused<4>, self.updateTime);
    }
};
static_assert(wireSize<CMD_GP_UserRankingRecordFinish> == 80);

struct CMD_GP_UserModifyRankingStatus {
    static constexpr std::uint16_t kSub = 314;

    std::uint32_t userId = 0;
    std::uint8_t join = 0;  ///< 1 joins the ranking, 0 leaves it

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.join); }
};
static_assert(wireSize<CMD_GP_UserModifyRankingStatus> == 5);

struct CMD_GP_UserRepModifyRankingStatus {
    static constexpr std::uint16_t kSub = 315;

    std::int16_t result = 0;  ///< 1 joined, 0 left, anything else refused

    static constexpr void fields(auto& self, auto&& io) { io(self.result, unused<4>); }
};
static_assert(wireSize<CMD_GP_UserRepModifyRankingStatus> == 6);

/// Arrives without a request of its own.
struct CMD_GP_UserRepRankingStatus {
    static constexpr std::uint16_t kSub = 316;

    std::uint8_t status = 0;  ///< 1 on the list, 0 off it

    static constexpr void fields(auto& self, auto&& io) { io(unused<4>, self.status); }
};
static_assert(wireSize<CMD_GP_UserRepRankingStatus> == 5);
