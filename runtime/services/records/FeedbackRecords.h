/*
 * Lays out the messages that send a player's feedback and page through earlier questions with
 * their answers. The request for a page is answered by records, and the end reply then gives both
 * the total and the page's own count. The static_asserts hold the wire sizes fixed.
 */
#pragma once

// Main 4: feedback and its answers. A page is one reply for each row, then an end reply.

#include "runtime/util/Record.h"

struct CMD_GP_UserFeedBackReq {
    static constexpr std::uint16_t kSub = 223;
    // The record below returns the question in a field of the same width, written there as a plain
    // 372; change the two together, or a long question no longer fits its record.
    static constexpr std::size_t kLongestText = 372;

    std::uint32_t userId = 0;
    FixedText<128> pictureUrl;
    FixedText<kLongestText> text;

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.pictureUrl, self.text); }
};
static_assert(wireSize<CMD_GP_UserFeedBackReq> == 504);

struct CMD_GP_UserFeedBackResult {
    static constexpr std::uint16_t kSub = 224;

    std::int16_t result = 0;  ///< 0 on success
    FixedText<128> message;

    static constexpr void fields(auto& self, auto&& io) { io(self.result, self.message); }
};
static_assert(wireSize<CMD_GP_UserFeedBackResult> == 130);

struct CMD_GP_UserFeedBackRecordReq {
    static constexpr std::uint16_t kSub = 225;

    std::uint32_t page = 0;  ///< from 1
    std::uint32_t userId = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.page, self.userId); }
};
static_assert(wireSize<CMD_GP_UserFeedBackRecordReq> == 8);

struct CMD_GP_UserFeedBackRecord {
    static constexpr std::uint16_t kSub = 226;

    std::uint8_t marked = 0;  ///< 1 shows a mark after the question
    FixedText<372> question;
    FixedText<256> answer;  ///< empty until answered

    static constexpr void fields(auto& self, auto&& io) {
        // The skipped bytes place marked at 2 and question at 2 + 1 + 160 = 163.
        io(unused<2>, self.marked, unused<160>, self.question, self.answer);
    }
};
static_assert(wireSize<CMD_GP_UserFeedBackRecord> == 791);

struct CMD_GP_UserFeedBackRecordFinish {
    static constexpr std::uint16_t kSub = 227;

    // Here the total comes with the end reply, so even a page without rows delivers it.
    std::uint32_t totalRows = 0;
    std::uint32_t pageRows = 0;

    static constexpr void fields(auto& self, auto&& io) { io(unused<6>, self.totalRows, self.pageRows); }
};
static_assert(wireSize<CMD_GP_UserFeedBackRecordFinish> == 14);
