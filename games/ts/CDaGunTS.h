#pragma once

#include "games/climbing/rules/RulesEngine.h"

namespace QXDaGunTS {

/// The TS rules. Jokers alone count as 3s, and a 5-10-K takes one joker at most. An ordinary bomb has four to six
/// cards; above it stand seven and eight of a kind, the king bomb, sets of 5-10-K and the big bombs, ranked by power.
class CDaGunTS : public climbing::RulesEngine {
public:
    static constexpr int kCapacity = climbing::kFourPlayerHand;

    CDaGunTS();
};

}  // namespace QXDaGunTS
