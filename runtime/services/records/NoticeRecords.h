/*
 * Lays out three request and reply pairs for notices, each asked for by channel and not by user.
 * The pop notice is a single text with an action for its button, while the marquee and the board
 * fill fixed arrays and say in count how many slots are used. For those two, admit must run before
 * count is used as a bound.
 */
#pragma once

// Main 4: the pop notice, the marquee and the notice board.

#include "runtime/util/Record.h"

struct CMD_GP_UserBbsPopReq {
    static constexpr std::uint16_t kSub = 230;

    FixedText<32> channel;

    static constexpr void fields(auto& self, auto&& io) { io(self.channel); }
};
static_assert(wireSize<CMD_GP_UserBbsPopReq> == 32);

/// Where the pop notice's button leads.
enum class PopAction : std::uint8_t {
    // Values run from 0 here to 11 for kWebPage and are read straight from the wire, so add new
    // actions only at the end. The type can also hold a byte above 11, so a switch needs a
    // default.
    kNone,
    kAcknowledge,
    kExchange,
    kActivities,
    kDayTasks,
    kSystemTasks,
    kInvitation,
    kUserCentre,
    kHelp,
    kThreePlayerGame,
    kMainGame,
    kWebPage,
};

struct CMD_GP_UserBbsPopResult {
    static constexpr std::uint16_t kSub = 211;

    PopAction action = PopAction::kNone;
    FixedText<64> title;
    FixedText<512> text;

    static constexpr void fields(auto& self, auto&& io) { io(unused<2>, self.action, self.title, self.text); }
};
static_assert(wireSize<CMD_GP_UserBbsPopResult> == 579);

struct CMD_GP_UserBbsScrollReq {
    static constexpr std::uint16_t kSub = 212;

    FixedText<32> channel;

    static constexpr void fields(auto& self, auto&& io) { io(self.channel); }
};
static_assert(wireSize<CMD_GP_UserBbsScrollReq> == 32);

/// Also arrives unasked.
struct CMD_GP_UserBbsScrollResult {
    static constexpr std::uint16_t kSub = 213;
    static constexpr std::int16_t kMaxLines = 10;

    std::int16_t count = 0;
    std::array<FixedText<100>, kMaxLines> lines;

    static constexpr void fields(auto& self, auto&& io) { io(self.count, self.lines); }
    // Bounds count to the ten slots, so 12 becomes 10 and a negative count becomes 0, an empty
    // marquee.
    bool admit() {
        count = std::clamp<std::int16_t>(count, 0, kMaxLines);
        return true;
    }
};
static_assert(wireSize<CMD_GP_UserBbsScrollResult> == 1002);

struct CMD_GP_UserBbsListReq {
    static constexpr std::uint16_t kSub = 214;

    FixedText<32> channel;

    static constexpr void fields(auto& self, auto&& io) { io(self.channel); }
};
static_assert(wireSize<CMD_GP_UserBbsListReq> == 32);

struct CMD_GP_UserBbsListResult {
    static constexpr std::uint16_t kSub = 215;
    static constexpr std::int16_t kMaxNotices = 3;

    std::int16_t count = 0;
    std::array<std::uint16_t, kMaxNotices> types{};  ///< 1 to 3, choosing the picture
    std::array<std::uint32_t, kMaxNotices> ids{};
    std::array<FixedText<100>, kMaxNotices> titles;
    std::array<FixedText<64>, kMaxNotices> times;
    std::array<FixedText<512>, kMaxNotices> texts;

    static constexpr void fields(auto& self, auto&& io) {
        // The notices lie column by column: three types, then three ids, and so on. Notice i is
        // spread over the same index of each array; the second id, for one, starts at 2 + 6 + 4 =
        // 12.
        io(self.count, self.types, self.ids, self.titles, self.times, self.texts);
    }
    // Only count is corrected, to 0 to 3; types keep whatever was read.
    bool admit() {
        count = std::clamp<std::int16_t>(count, 0, kMaxNotices);
        return true;
    }
};
static_assert(wireSize<CMD_GP_UserBbsListResult> == 2048);
