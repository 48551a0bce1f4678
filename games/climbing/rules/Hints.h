#pragma once

#include <initializer_list>
#include <iterator>

#include "games/climbing/rules/CardType.h"
#include "games/climbing/rules/HandGroups.h"

/// The searches from which each rule set puts its hint lists together. `key` and `count` describe the play to beat.
/// A search goes by shape alone: the engine drops afterwards what the rule set would refuse.
namespace climbing {

/// The lowest single, pair or triple; failing that the smallest bomb; failing that a joker.
HintList GetLeadHint(const HandGroups& hand);

/// Higher singles, pairs and triples: from the smallest groups that suffice, then completed with jokers.
HintList GetAllOne(const HandGroups& hand, Card key);
HintList GetCombineTwo(const HandGroups& hand, Card key);
HintList GetCombineThree(const HandGroups& hand, Card key);

/// Higher runs of the same length, those with the fewest jokers first.
HintList GetCombineTwoStr(const HandGroups& hand, Card key, int count);
HintList GetCombineThreeStr(const HandGroups& hand, Card key, int count);

/// That one of the five searches above which suits the table's type; nothing for the other types.
HintList GetSameType(const HandGroups& hand, const tagCARDTYPE& table);

inline constexpr int kAnySuit = -1;

/// The 5-10-Ks of a suit above `lowestSuit`: the natural ones, then those with one joker, and only when there is
/// none of these, those with more. The search ends after `limit` entries.
HintList GetAllCombineK105(const HandGroups& hand, int lowestSuit, int maxJokers, std::size_t limit = SIZE_MAX);

/// The whole groups of `smallest` to `largest` cards that beat a bomb of `count` cards; by default, all of them.
HintList GetNaturalBombs(const HandGroups& hand, int smallest, int largest, Card key = 0, int count = 0);

/// The whole groups that beat a bomb of `count` cards when all the jokers are added; by default, that make a bomb.
HintList GetCombineBomb(const HandGroups& hand, Card key = 0, int count = kSmallestBomb);

/// Puts the entries with fewer jokers first, and otherwise keeps their order.
void SortBeepCardList(HintList& hints);

Cards Concatenate(std::initializer_list<CardSpan> parts);

/// The lists, one after another.
template <std::same_as<HintList>... Lists>
HintList Join(HintList first, Lists... rest) {
    first.reserve((first.size() + ... + rest.size()));
    (first.insert(first.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end())), ...);
    return first;
}

}  // namespace climbing
