/*
 * Lays out the messages for listing activities, opening a lottery, drawing a card and paging
 * through past prizes. A message type holds its kSub number, its members and a fields function
 * that passes those members to a visitor in wire order; a static_assert then pins the size. The id
 * of a list entry is what the detail, draw and record requests carry as activityId.
 */
#pragma once

// Main 4: activities and the card lottery.

#include "runtime/util/Record.h"

/// Every type but kWebPage is a lottery.
enum class ActivityType : std::uint16_t { kWebPage = 1, kLottery = 2 };

/// Every state but kNotStarted and kEnded is running.
enum class ActivityState : std::uint16_t { kNotStarted = 1, kRunning = 2, kEnded = 3 };

struct tagActivityEntry {
    // The empty braces give 0, which neither enum names. By the rules above, a 0 type would count
    // as a lottery and a 0 state as running, so a default-made entry means nothing until it is
    // filled.
    ActivityType type{};
    ActivityState state{};
    std::uint32_t id = 0;
    FixedText<50> title;
    FixedText<100> text;
    FixedText<50> pictureUrl;
    FixedText<50> pageUrl;

    // The order of the arguments is the wire order, whatever the order of the declarations.
    // Because self is deduced, the one function serves a const record as well as one being filled.
    // A member left out here has no place on the wire.
    static constexpr void fields(auto& self, auto&& io) {
        io(self.type, self.state, self.id, self.title, self.text, self.pictureUrl, self.pageUrl);
    }
};
// 2 + 2 + 4 + 50 + 100 + 50 + 50 = 258. A changed width stops the build here, but swapping two
// texts of 50 would pass unnoticed.
static_assert(wireSize<tagActivityEntry> == 258);

struct CMD_GP_UserActivityListReq {
    static constexpr std::uint16_t kSub = 350;

    static constexpr void fields(auto&, auto&& io) { io(); }
};
static_assert(wireSize<CMD_GP_UserActivityListReq> == 0);

struct CMD_GP_UserActivityList {
    static constexpr std::uint16_t kSub = 351;

    std::uint16_t result = 0;  ///< 0 on success
    Counted<tagActivityEntry, 5> entries;

    static constexpr void fields(auto& self, auto&& io) { io(self.result, self.entries); }
};
// A Counted adds only 2 to wireSize, however many entries it holds, so 4 is the size of an empty
// list and not of a full one.
static_assert(wireSize<CMD_GP_UserActivityList> == 4);

struct CMD_GP_UserActivityReq {
    static constexpr std::uint16_t kSub = 352;

    std::uint32_t activityId = 0;
    std::uint32_t userId = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.activityId, self.userId); }
};
static_assert(wireSize<CMD_GP_UserActivityReq> == 8);

/// A lottery's details.
struct CMD_GP_UserActivity {
    static constexpr std::uint16_t kSub = 353;

    std::uint32_t activityId = 0;
    std::uint32_t userId = 0;
    std::uint16_t result = 0;          ///< 0 on success
    Counted<FixedText<100>, 5> lines;  ///< announcements
    FixedText<50> names;               ///< "address prefix|activity name|card set"
    FixedText<128> parameters;         ///< "m:draws earned|n:draws used|t:games played|u:games per draw"

    static constexpr void fields(auto& self, auto&& io) {
        io(self.activityId, self.userId, self.result, self.lines, self.names, self.parameters);
    }
};
static_assert(wireSize<CMD_GP_UserActivity> == 190);

/// Draws a card.
struct CMD_GP_UserActivityLuckyReq {
    static constexpr std::uint16_t kSub = 354;

    std::uint32_t activityId = 0;
    std::uint32_t userId = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.activityId, self.userId); }
};
static_assert(wireSize<CMD_GP_UserActivityLuckyReq> == 8);

struct CMD_GP_UserActivityLucky {
    static constexpr std::uint16_t kSub = 355;

    std::uint32_t activityId = 0;
    std::uint32_t userId = 0;
    std::uint16_t result = 0;   ///< 0 on success
    std::uint32_t prizeId = 0;  ///< 0 is no prize
    // An increase, not a balance: with 500 beans in hand, 80 here makes 580. Check result first,
    // since a successful draw may still have prizeId 0.
    std::uint32_t beans = 0;    ///< to be added to the balance
    FixedText<50> prizeName;
    FixedText<50> pictureUrl;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.activityId, self.userId, self.result, self.prizeId, self.beans, self.prizeName, self.pictureUrl);
    }
};
static_assert(wireSize<CMD_GP_UserActivityLucky> == 118);

/// Asks for a page of past prizes: one reply for each row, then an end reply.
struct CMD_GP_UserActivityRecordReq {
    static constexpr std::uint16_t kSub = 357;

    std::uint32_t page = 0;  ///< from 1
    std::uint32_t userId = 0;
    std::uint32_t activityId = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.page, self.userId, self.activityId); }
};
static_assert(wireSize<CMD_GP_UserActivityRecordReq> == 12);

struct CMD_GP_UserActivityRecord {
    static constexpr std::uint16_t kSub = 356;

    FixedText<32> product;
    FixedText<32> status;
    FixedText<32> time;
    std::uint32_t quantity = 0;
    // The total travels in the rows, so a page without rows brings no total, only the end reply.
    std::uint32_t totalRows = 0;

    static constexpr void fields(auto& self, auto&& io) {
        // The 4 skipped bytes sit between the two counts, so totalRows starts at 96 + 4 + 4 = 104.
        // The exchange record has no such gap, so the two layouts can't be shared.
        io(self.product, self.status, self.time, self.quantity, unused<4>, self.totalRows, unused<8>);
    }
};
static_assert(wireSize<CMD_GP_UserActivityRecord> == 116);

struct CMD_GP_UserActivityRecordFinish {
    static constexpr std::uint16_t kSub = 358;

    std::uint32_t pageRows = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.pageRows, unused<12>); }
};
static_assert(wireSize<CMD_GP_UserActivityRecordFinish> == 16);
