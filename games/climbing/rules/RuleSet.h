#pragma once

#include <optional>

#include "games/climbing/rules/CardType.h"
#include "games/climbing/rules/HandGroups.h"
#include "games/climbing/rules/RankCounts.h"

namespace climbing {

/// Everything in which the four climbing games differ. Singles, pairs, triples and runs are the same in all of them.
struct RuleSet {
    /// The most cards in a hand.
    int capacity;
    /// What jokers count as when they are played alone.
    Card jokerKey;
    int maxJokersIn510K;
    bool kingBombMayLead;
    /// Classifies four or more cards, when they are a bomb of some kind. The engine fills in the count.
    std::optional<tagCARDTYPE> (*classifyBomb)(const RankCounts& cards);
    /// Whether a valid play beats the table.
    bool (*beats)(const tagCARDTYPE& table, const tagCARDTYPE& mine);
    /// What to suggest against the table, in order.
    HintList (*suggest)(const HandGroups& hand, const tagCARDTYPE& table);
};

inline constexpr int kFourPlayerHand = 27;

/// The rules of the main game, which the three-player game shares.
RuleSet MainRules(int capacity);

/// Singles, pairs, triples and runs: what every 5-10-K and every bomb beats.
constexpr bool IsPlain(int type) {
    return type >= CARDTYPE_ONE && type <= CARDTYPE_THREESTR;
}

/// The same type and the same number of cards, with a higher key.
constexpr bool IsHigherOfSameShape(const tagCARDTYPE& table, const tagCARDTYPE& mine) {
    return mine.type == table.type && mine.count == table.count && IsHigher(mine.key, table.key);
}

/// An ordinary bomb with more cards, or with as many and a higher key.
constexpr bool IsBiggerBomb(const tagCARDTYPE& table, const tagCARDTYPE& mine) {
    return mine.type == CARDTYPE_BOMB && (mine.count > table.count || IsHigherOfSameShape(table, mine));
}

}  // namespace climbing
