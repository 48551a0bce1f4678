/*
 * Searches a grouped hand for plays that beat the table. Groups of equal cards and bombs come from
 * HandGroups::forEachGroup, whose order by size and then rank becomes the order of the hints,
 * while the 5-10-Ks are built by trying each choice of three cards. The entries hold copies of the
 * cards, made by Concatenate or listed directly, so they do not depend on the hand afterwards.
 */
#include "games/climbing/rules/Hints.h"

#include <algorithm>

namespace climbing {
namespace {

// Larger groups are split: for a pair, three 9s offer their first two. The second pass takes
// groups that lack exactly `jokers` cards, and as `jokers` stays below `width`, an entry has at
// least one natural card.
HintList GetCombineEqual(const HandGroups& hand, int width, Card key) {
    HintList hints;
    const auto offer = [&](int, CardSpan group) {
        if (!IsHigher(group.front(), key)) return;
        const CardSpan naturals = group.first(std::min<std::size_t>(group.size(), width));
        hints.push_back({group.front(), 0, Concatenate({naturals, hand.jokers().first(width - naturals.size())})});
    };
    hand.forEachGroup(width, kMaxOfRank, offer);
    for (int jokers = 1; jokers < width && jokers <= hand.jokerCount(); ++jokers) {
        hand.forEachGroup(width - jokers, width - jokers, offer);
    }
    return hints;
}

// The size counts the added jokers. Against five cards, four of a rank with two jokers win at any
// rank, but three with two jokers only tie and need a higher rank.
HintList GetBombs(const HandGroups& hand, int smallest, int largest, CardSpan jokers, Card key, int count) {
    HintList hints;
    hand.forEachGroup(smallest, largest, [&](int rank, CardSpan group) {
        const int size = static_cast<int>(group.size() + jokers.size());
        if (size > count || (size == count && IsHigher(group.front(), key))) {
            hints.push_back({PointOf(rank), 0, Concatenate({group, jokers})});
        }
    });
    return hints;
}

}  // namespace

HintList GetLeadHint(const HandGroups& hand) {
    for (int rank = 0; rank < kRankCount; ++rank) {
        const int size = hand.count(rank);
        if (size > 0 && size < kSmallestBomb) return {{PointOf(rank), 0, Concatenate({hand[rank]})}};
    }
    // Bombs come smallest first and the lower rank first within a size, so the front one costs the
    // least.
    if (const HintList bombs = GetNaturalBombs(hand, kSmallestBomb, kMaxOfRank); !bombs.empty()) return {bombs.front()};
    if (hand.jokers().empty()) return {};
    const Card joker = hand.jokers().front();
    return {{PokerDef::GetCardPoint(joker), 0, {joker}}};
}

HintList GetAllOne(const HandGroups& hand, Card key) {
    return GetCombineEqual(hand, 1, key);
}

HintList GetCombineTwo(const HandGroups& hand, Card key) {
    return GetCombineEqual(hand, 2, key);
}

HintList GetCombineThree(const HandGroups& hand, Card key) {
    return GetCombineEqual(hand, 3, key);
}

HintList GetSameType(const HandGroups& hand, const tagCARDTYPE& table) {
    switch (table.type) {
        case CARDTYPE_ONE: return GetAllOne(hand, table.key);
        case CARDTYPE_TWO: return GetCombineTwo(hand, table.key);
        case CARDTYPE_THREE: return GetCombineThree(hand, table.key);
        case CARDTYPE_TWOSTR: return GetCombineTwoStr(hand, table.key, table.count);
        case CARDTYPE_THREESTR: return GetCombineThreeStr(hand, table.key, table.count);
        default: return {};
    }
}

HintList GetAllCombineK105(const HandGroups& hand, int lowestSuit, int maxJokers, std::size_t limit) {
    const CardSpan kings = hand[kKing], tens = hand[kTen], fives = hand[kFive];
    HintList hints;
    const auto offer = [&](CardSpan firsts, CardSpan seconds, CardSpan thirds) {
        for (Card first : firsts) {
            for (Card second : seconds) {
                for (Card third : thirds) {
                    // This ends one call of `offer` only; the later calls stop here too, since the
                    // list stays full.
                    if (hints.size() == limit) return;
                    const std::array cards{first, second, third};
                    // CommonSuit finds no suit in jokers alone, so three jokers are given spades
                    // here.
                    const auto suit = std::ranges::all_of(cards, IsKing) ? PokerDef::kSpades : CommonSuit(cards);
                    // A mixed set has no suit and passes only when `lowestSuit` is kAnySuit, which
                    // is -1.
                    if (suit > lowestSuit) hints.push_back({0, suit, {first, second, third}});
                }
            }
        }
    };
    // A joker that is lacking, or not allowed, is an empty choice: nothing is offered with it.
    const auto joker = [&](int index) {
        return index < std::min(hand.jokerCount(), maxJokers) ? hand.jokers().subspan(index, 1) : CardSpan{};
    };

    offer(kings, tens, fives);
    offer(kings, tens, joker(0));
    offer(kings, joker(0), fives);
    offer(joker(0), tens, fives);
    const int ranksHeld = !kings.empty() + !tens.empty() + !fives.empty();
    // With two ranks held, one joker already completes the set. With one rank held, two jokers are
    // needed, and only the line whose natural rank is held yields anything; the others have an
    // empty choice.
    if (ranksHeld == 1) {
        offer(joker(0), joker(1), joker(2));
        offer(joker(0), joker(1), fives);
        offer(joker(0), tens, joker(1));
        offer(kings, joker(0), joker(1));
    }
    return hints;
}

HintList GetNaturalBombs(const HandGroups& hand, int smallest, int largest, Card key, int count) {
    return GetBombs(hand, smallest, largest, {}, key, count);
}

HintList GetCombineBomb(const HandGroups& hand, Card key, int count) {
    // Below four, GetBombs would let through groups that are no bomb even with the jokers. The
    // default key of 0 has level 0, so with a count of 4 any rank passes.
    if (hand.jokers().empty() || count < kSmallestBomb) return {};
    return GetBombs(hand, 1, kMaxOfRank, hand.jokers(), key, count);
}

void SortBeepCardList(HintList& hints) {
    // The sort must be stable, or entries with equally many jokers would lose the order in which
    // the searches found them.
    std::ranges::stable_sort(hints, std::less{}, [](const tagPOKERGROUP2& hint) { return GetKingNum(hint.cards); });
}

Cards Concatenate(std::initializer_list<CardSpan> parts) {
    std::size_t size = 0;
    for (CardSpan part : parts) size += part.size();
    Cards cards(size);
    auto next = cards.begin();
    for (CardSpan part : parts) next = std::ranges::copy(part, next).out;
    return cards;
}

}  // namespace climbing
