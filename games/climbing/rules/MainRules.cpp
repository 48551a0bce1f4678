/*
 * Defines the rule set in which nothing ranks above an ordinary bomb. ClassifyBomb names the
 * bombs, Beats compares two classified plays, and Suggest lists the hints. MainRules hands all
 * three over in a RuleSet, along with the limits they go by.
 */
#include "games/climbing/rules/Hints.h"
#include "games/climbing/rules/Patterns.h"
#include "games/climbing/rules/RuleSet.h"

namespace climbing {
namespace {

constexpr Card kJokerKey = PointOf(kTwo);
// Three lets jokers fill a whole 5-10-K.
constexpr int kJokersIn510K = 3;

std::optional<tagCARDTYPE> ClassifyBomb(const RankCounts& cards) {
    // The four jokers are tested first because IsNormalBomb needs exactly one natural rank and
    // would find none. Their key is the point of the 2, so they rank as a bomb of 2s.
    const auto key = IsKingBomb(cards) ? kJokerKey : IsNormalBomb(cards);
    if (!key) return std::nullopt;
    return tagCARDTYPE{.type = CARDTYPE_BOMB, .key = *key};
}

bool Beats(const tagCARDTYPE& table, const tagCARDTYPE& mine) {
    switch (table.type) {
        case CARDTYPE_NONE: return mine.type <= CARDTYPE_BOMB;
        // An equal suit does not win, and a mixed 5-10-K, with suit 0, beats no other 5-10-K.
        case CARDTYPE_510K: return mine.type == CARDTYPE_BOMB || (mine.type == CARDTYPE_510K && mine.suit > table.suit);
        case CARDTYPE_BOMB: return IsBiggerBomb(table, mine);
        default: return mine.type == CARDTYPE_510K || mine.type == CARDTYPE_BOMB || IsHigherOfSameShape(table, mine);
    }
}

HintList Suggest510K(const HandGroups& hand, const tagCARDTYPE& table) {
    switch (table.type) {
        // Over a run of triples one 5-10-K is enough for the list.
        case CARDTYPE_THREESTR: return GetAllCombineK105(hand, kAnySuit, kJokersIn510K, 1);
        case CARDTYPE_510K: return GetAllCombineK105(hand, table.suit, kJokersIn510K);
        default: return GetAllCombineK105(hand, kAnySuit, kJokersIn510K);
    }
}

HintList Suggest(const HandGroups& hand, const tagCARDTYPE& table) {
    if (table.type == CARDTYPE_BOMB) {
        return Join(GetNaturalBombs(hand, kSmallestBomb, kMaxOfRank, table.key, table.count),
                    GetCombineBomb(hand, table.key, table.count));
    }
    if (!IsPlain(table.type) && table.type != CARDTYPE_510K) return {};
    // The table holds no bomb here, so the bomb searches run with their defaults and offer each
    // bomb they can form. Over a 5-10-K, GetSameType adds nothing and the list begins with the
    // higher suits.
    return Join(GetSameType(hand, table), Suggest510K(hand, table), GetNaturalBombs(hand, kSmallestBomb, kMaxOfRank),
                GetCombineBomb(hand));
}

}  // namespace

RuleSet MainRules(int capacity) {
    return {.capacity = capacity,
            .jokerKey = kJokerKey,
            .maxJokersIn510K = kJokersIn510K,
            .kingBombMayLead = true,
            .classifyBomb = ClassifyBomb,
            .beats = Beats,
            .suggest = Suggest};
}

}  // namespace climbing
