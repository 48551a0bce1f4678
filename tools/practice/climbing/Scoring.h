#pragma once

#include "tools/practice/climbing/Hand.h"

namespace practice {

/// What leaving in the middle of a hand costs, in base scores.
inline constexpr int kLeavePenalty = 6;

/// The special bombs in a dealt hand.
struct Specials {
    explicit Specials(climbing::CardSpan cards);

    int sevens = 0;
    int eights = 0;
    bool kingBomb = false;
    int fiveTenKs = 0;
};

struct Outcome {
    bool fled = false;
    bool bound = false;    ///< the winners were all out before any loser
    bool cleared = false;  ///< the winners took every point, in a game that rewards it
    int multiple = 1;
    std::vector<bool> won;
    std::vector<int> scores;
    std::vector<Specials> specials;  ///< by chair; empty in a game without bonuses
};

/// The result of a decided hand whose last trick has been closed.
Outcome scoreHand(const Hand& hand, const Variant& variant, int baseScore);

/// The result when a player runs away: the others share the penalty.
Outcome scoreFlight(int seats, int fugitive, int baseScore);

}  // namespace practice
