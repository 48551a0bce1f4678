#pragma once

#include "games/bull/Messages.h"

namespace DouNiu {

/// What the table knows of the room and of the round in it.
struct Round {
    std::int32_t m_iBaseScore = 0;
    std::int32_t m_iMinBeans = 0;

    /// Also while the player only watches a round.
    bool m_bRoundOver = true;
    /// The last one given, which outlasts its round.
    std::uint32_t m_iStep = kNoStep;
    int m_iPlayerCount = 0;  ///< at its start
    std::uint8_t m_cbBankerChair = kNoBanker;
    std::uint32_t m_dwBankerMultiple = 0;
    bool m_bAlone = true;
};

}  // namespace DouNiu
