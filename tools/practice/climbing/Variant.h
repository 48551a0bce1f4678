#pragma once

#include <memory>

#include "games/climbing/rules/RulesEngine.h"

namespace practice {

class Dialect;
class Hand;
class Table;

/// What sets one climbing game apart from the others. docs/rules.md tells the house rules in full.
struct Variant {
    climbing::RulesEngine rules;
    int seats = 4;
    /// With bottom cards the banker takes them and plays alone; without, the banker calls a partner.
    int bottomCards = 0;
    int roarMultiple = 4;
    /// A hand with a roar ends when anybody goes out, and the roar is its only multiple.
    bool roarerMustGoOutFirst = true;
    /// Special bombs are announced and paid for, and taking every point doubles the hand.
    bool bonuses = false;
    std::unique_ptr<Dialect> (*makeDialect)(Table&, const Hand&) = nullptr;
};

Variant mainVariant();
Variant threePlayerVariant();
Variant syVariant();
Variant tsVariant();

}  // namespace practice
