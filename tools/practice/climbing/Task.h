#pragma once

#include <optional>

#include "games/climbing/rules/CardType.h"

namespace practice {

/// A play that earns a prize for whoever makes it first in a hand.
struct Task {
    /// The client's tasks 1 to 4 ask for a 5-10-K of one suit, 5 to 8 for four of one point.
    static constexpr int kCount = 8;

    bool isMetBy(const tagCARDTYPE& play) const {
        using namespace PokerDef;
        constexpr Suit kSuits[] = {kSpades, kHearts, kClubs, kDiamonds};
        constexpr int kPoints[] = {2, 5, 10, kKing};
        if (number <= kSuitCount) return play.type == CARDTYPE_510K && play.suit == kSuits[number - 1];
        return play.type == CARDTYPE_BOMB && play.count == climbing::kSmallestBomb &&
               GetCardPoint(play.key) == kPoints[number - kSuitCount - 1];
    }

    int number = 1;
    int prize = 0;
    std::optional<int> winner;
};

}  // namespace practice
