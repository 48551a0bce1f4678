#pragma once

// The login server's records for private rooms. A result of 0 means success.

#include "runtime/util/Record.h"

/// 2/106: create a room.
struct CMD_GP_CreateSelf {
    std::uint16_t serverId = 0;
    FixedText<32> name;
    FixedText<33> password;
    FixedText<128> rule;

    static constexpr void fields(auto& self, auto&& io) { io(self.serverId, self.name, self.password, self.rule); }
};
static_assert(wireSize<CMD_GP_CreateSelf> == 195);

/// 2/107
struct CMD_GP_CreateSelfRep {
    std::uint16_t result = 0;
    std::uint16_t serverId = 0;
    FixedText<32> name;
    FixedText<32> roomId;
    FixedText<128> rule;  ///< "key:value" items joined by "|"

    static constexpr void fields(auto& self, auto&& io) {
        io(self.result, self.serverId, self.name, self.roomId, self.rule);
    }
};
static_assert(wireSize<CMD_GP_CreateSelfRep> == 196);

/// 2/108: list a page of rooms, all of them or those that match a search.
struct CMD_GP_QuerySelf {
    std::uint16_t serverId = 0;
    std::uint16_t page = 0;
    FixedText<32> name;
    FixedText<32> roomId;
    FixedText<128> rule;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.serverId, self.page, self.name, self.roomId, self.rule);
    }
};
static_assert(wireSize<CMD_GP_QuerySelf> == 196);

/// 2/109
struct CMD_GP_QuerySelfRep {
    static constexpr std::uint16_t kMaxRooms = 10;

    std::uint16_t result = 0;
    std::uint16_t page = 0;
    std::uint16_t count = 0;
    std::array<FixedText<32>, kMaxRooms> names;
    FixedText<640> details;  ///< an entry for each name, joined by "|"

    static constexpr void fields(auto& self, auto&& io) {
        io(self.result, unused<2>, self.page, unused<2>, self.count, self.names, self.details);
    }
    bool admit() {
        count = std::min(count, kMaxRooms);
        return true;
    }
};
static_assert(wireSize<CMD_GP_QuerySelfRep> == 970);

/// 2/110: ask to join a room.
struct CMD_GP_CheckPwdSelf {
    std::uint16_t serverId = 0;
    FixedText<32> roomId;
    FixedText<33> password;

    static constexpr void fields(auto& self, auto&& io) { io(self.serverId, self.roomId, self.password); }
};
static_assert(wireSize<CMD_GP_CheckPwdSelf> == 67);

/// 2/111
struct CMD_GP_CheckPwdSelfRep {
    std::uint16_t result = 0;
    std::uint16_t serverId = 0;
    FixedText<32> roomId;

    static constexpr void fields(auto& self, auto&& io) { io(self.result, self.serverId, self.roomId); }
};
static_assert(wireSize<CMD_GP_CheckPwdSelfRep> == 36);
