#pragma once

#include "games/climbing/FourSeatMessages.h"

/// The TS game speaks the four-seat messages, but for a longer end record.
namespace QXDaGun4TS {

using namespace climbing::four;

struct CMD_S_EndGame_QX : climbing::four::CMD_S_EndGame_QX {
    PerChair<std::int32_t> fiveTenKs{};

    static constexpr void fields(auto& self, auto&& io) {
        leadingFields(self, io);
        io(self.fiveTenKs, unused<4>, self.scores);
    }
};
static_assert(wireSize<CMD_S_EndGame_QX> == 181);

}  // namespace QXDaGun4TS
