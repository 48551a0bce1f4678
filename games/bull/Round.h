#pragma once

#include "games/bull/Messages.h"

namespace DouNiu {

/// What the table knows of the room and of the round in it.
struct Round {
    std::int32_t baseScore = 0;
    std::int32_t minBeans = 0;

    /// Also while the player only watches a round.
    bool over = true;
    /// The last one given, which outlasts its round.
    std::uint32_t step = kNoStep;
    int playerCount = 0;  ///< at its start
    std::uint8_t bankerChair = kNoBanker;
    std::uint32_t bankerMultiple = 0;
    bool alone = true;
};

}  // namespace DouNiu
