/*
 * Supplies the SY rules to the shared engine as settings and three functions. ClassifyBomb names
 * the bomb that a set of cards forms, Beats decides whether one classified play may follow
 * another, and Suggest lists answers to the play on the table. The three must agree: a change to
 * what beats what in Beats usually needs the matching change in Suggest, or the hints go wrong.
 */
#include "games/sy/CDaGunSY.h"

#include <algorithm>

#include "games/climbing/rules/Hints.h"
#include "games/climbing/rules/Patterns.h"

namespace QXDaGunSY {
namespace {

using namespace climbing;

// Used by both the engine's settings and the hints, so both keep to the same limit.
constexpr int kJokersIn510K = 1;

/// A run of natural bombs is recognised, but may not be played. It reports its largest bomb, the highest of that size.
std::optional<tagCARDTYPE> IsBombStr(const RankCounts& cards) {
    if (cards.jokers() > 0 || cards.highestRank() > kAce) return std::nullopt;
    tagCARDTYPE run{.type = CARDTYPE_INVALID, .power = static_cast<std::uint8_t>(cards.largestGroup())};
    for (int rank = cards.lowestRank(); rank <= cards.highestRank(); ++rank) {
        // A rank missing inside the run has a count of zero and fails here too, so the ranks must
        // follow one another without a gap.
        if (cards[rank] < kSmallestBomb) return std::nullopt;
        // Ranks rise, so a later group of equal size replaces the earlier one. With 5, 6, 6 and 5
        // cards of 7, 8, 9 and 10 the key comes from the 9s and the power is 6.
        if (cards[rank] == cards.largestGroup()) run.key = cards.firstOf(rank);
    }
    return run;
}

// The first match wins. Seven and eight of a rank are tested before the general bomb so that they
// get their own, stronger types.
std::optional<tagCARDTYPE> ClassifyBomb(const RankCounts& cards) {
    if (IsKingBomb(cards)) return tagCARDTYPE{.type = CARDTYPE_KINGBOMB, .key = cards.highestCard()};
    if (Is7XiBomb(cards)) return tagCARDTYPE{.type = CARDTYPE_7XI, .key = cards.highestCard()};
    if (Is8XiBomb(cards)) return tagCARDTYPE{.type = CARDTYPE_8XI, .key = cards.highestCard()};
    if (const auto key = IsNormalBomb(cards)) return tagCARDTYPE{.type = CARDTYPE_BOMB, .key = *key};
    return IsBombStr(cards);
}

bool Beats(const tagCARDTYPE& table, const tagCARDTYPE& mine) {
    const bool sevenOrEight = mine.type == CARDTYPE_7XI || mine.type == CARDTYPE_8XI;
    const bool anyBomb = sevenOrEight || mine.type == CARDTYPE_BOMB;
    const bool higherOfSameType = mine.type == table.type && IsHigher(mine.key, table.key);
    switch (table.type) {
        // On an empty table a king bomb passes this test; the rule against leading it is the
        // separate kingBombMayLead setting.
        case CARDTYPE_NONE: return mine.type <= CARDTYPE_KINGBOMB && mine.type != CARDTYPE_BOMBSTR;
        // Suit 0 marks a mixed 5-10-K. A pure one beats a mixed one, but no 5-10-K beats a pure
        // one.
        case CARDTYPE_510K: return anyBomb || (mine.type == CARDTYPE_510K && mine.suit != 0 && table.suit == 0);
        case CARDTYPE_BOMB: return sevenOrEight || IsBiggerBomb(table, mine);
        case CARDTYPE_7XI: return mine.type == CARDTYPE_8XI || higherOfSameType;
        case CARDTYPE_8XI: return higherOfSameType;
        // On the table the king bomb is worth four 3s, the rank that jokers count as, so a bomb
        // has to be bigger than that.
        case CARDTYPE_KINGBOMB: return sevenOrEight || IsBiggerBomb({CARDTYPE_BOMB, 4, PointOf(kThree)}, mine);
        default: return anyBomb || mine.type == CARDTYPE_510K || IsHigherOfSameShape(table, mine);
    }
}

/// True when no entry of the list holds the same cards as the candidate.
bool checkCardlist(const HintList& list, const tagPOKERGROUP2& candidate) {
    return std::ranges::find(list, candidate.cards, &tagPOKERGROUP2::cards) == list.end();
}

/// Against a plain play one 5-10-K is enough. Against a mixed 5-10-K every pure one is offered, once.
HintList Suggest510K(const HandGroups& hand, const tagCARDTYPE& table) {
    if (IsPlain(table.type)) return GetAllCombineK105(hand, kAnySuit, kJokersIn510K, 1);
    // A pure 5-10-K on the table can only be beaten by bombs, so there is none to offer.
    if (table.suit != PokerDef::kNoSuit) return {};
    HintList distinct;
    for (tagPOKERGROUP2& hint : GetAllCombineK105(hand, PokerDef::kNoSuit, kJokersIn510K)) {
        if (checkCardlist(distinct, hint)) distinct.push_back(std::move(hint));
    }
    return distinct;
}

HintList Suggest(const HandGroups& hand, const tagCARDTYPE& table) {
    if (IsPlain(table.type) || table.type == CARDTYPE_510K) {
        // The answers run from weak to strong: the same shape, then 5-10-K, then bombs, with seven
        // and eight of a rank at the end.
        return Join(GetSameType(hand, table), Suggest510K(hand, table), GetNaturalBombs(hand, 4, 6),
                    GetCombineBomb(hand), GetNaturalBombs(hand, 7, 8));
    }
    switch (table.type) {
        case CARDTYPE_BOMB:
            // The key and count of the table's bomb are handed on as the mark to beat; bombs of
            // seven and eight need no such mark, since they win anyway.
            return Join(GetNaturalBombs(hand, 4, 6, table.key, table.count),
                        GetCombineBomb(hand, table.key, table.count), GetNaturalBombs(hand, 7, 8));
        case CARDTYPE_7XI: return GetNaturalBombs(hand, 7, 8, table.key, 7);
        case CARDTYPE_8XI: return GetNaturalBombs(hand, 8, 8, table.key, 8);
        default: return {};
    }
}

}  // namespace

CDaGunSY::CDaGunSY()
    : RulesEngine({.capacity = kCapacity,
                   .jokerKey = PointOf(kThree),
                   .maxJokersIn510K = kJokersIn510K,
                   .kingBombMayLead = false,
                   .classifyBomb = ClassifyBomb,
                   .beats = Beats,
                   .suggest = Suggest}) {}

}  // namespace QXDaGunSY
