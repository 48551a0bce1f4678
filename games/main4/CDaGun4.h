#pragma once

#include "games/climbing/rules/RulesEngine.h"

namespace QXDaGun4 {

/// The rules of the main game. Jokers alone count as 2s, and a bomb is ranked by its size and then by its rank.
class CDaGun4 : public climbing::RulesEngine {
public:
    static constexpr int kCapacity = climbing::kFourPlayerHand;

    CDaGun4() : RulesEngine(climbing::MainRules(kCapacity)) {}
};

}  // namespace QXDaGun4
