#pragma once

#include "games/climbing/rules/RulesEngine.h"

/// The rules of the three-player game: those of the main game, with a hand of 34 cards and the 6 bottom cards.
class CDaGong3 : public climbing::RulesEngine {
public:
    static constexpr int kCapacity = 40;

    CDaGong3() : RulesEngine(climbing::MainRules(kCapacity)) {}
};
