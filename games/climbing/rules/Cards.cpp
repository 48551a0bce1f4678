/*
 * Counts, compares and sorts raw card bytes for the rest of the rules. Both sorts work in place:
 * SortByIndex goes by GetCardLevel, with the byte itself deciding between equal levels, while
 * SortByType goes by how often a point is held. Empty places may stand among the cards.
 */
#include "games/climbing/rules/Cards.h"

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>

namespace climbing {
namespace {

std::pair<int, Card> LevelAndSuit(Card card) {
    return {GetCardLevel(card), card};
}

}  // namespace

int GetKingNum(CardSpan cards) {
    return std::min(static_cast<int>(std::ranges::count_if(cards, IsKing)), kMaxJokers);
}

PokerDef::Suit CommonSuit(CardSpan cards) {
    PokerDef::Suit common = PokerDef::kNoSuit;
    for (Card card : cards) {
        const PokerDef::Suit suit = PokerDef::GetCardSuit(card);
        if (suit == PokerDef::kNoSuit) continue;
        if (common != PokerDef::kNoSuit && suit != common) return PokerDef::kNoSuit;
        common = suit;
    }
    return common;
}

void SortByIndex(std::span<Card> cards, bool ascending) {
    if (!ascending) {
        std::ranges::sort(cards, std::greater{}, LevelAndSuit);
        return;
    }
    // The empty places are taken out, and the sorted rest is dealt back into the filled places
    // only: {5, 0, 3} becomes {3, 0, 5}.
    Cards sorted(cards.begin(), cards.end());
    std::erase(sorted, PokerDef::kNoCard);
    std::ranges::sort(sorted, std::less{}, LevelAndSuit);
    auto next = sorted.begin();
    for (Card& place : cards) {
        if (place != PokerDef::kNoCard) place = *next++;
    }
}

void SortByType(std::span<Card> cards) {
    enum Block { kScoringCards, kBombs, kJokers, kSmallGroups, kNoCards };

    std::array<int, PokerDef::kBigJokerPoint + 1> held{};
    for (Card card : cards) ++held[PokerDef::GetCardPoint(card)];

    // Values are negated where the larger must come first. A 5, 10 or K stays in the first block
    // even when four or more are held, so it is never placed among the bombs.
    std::ranges::sort(cards, std::less{}, [&](Card card) -> std::tuple<Block, int, int, int> {
        if (!PokerDef::IsCard(card)) return {kNoCards, 0, 0, -card};
        if (IsKing(card)) return {kJokers, 0, 0, -card};
        const int rank = RankOf(card);
        if (rank == kFive || rank == kTen || rank == kKing) return {kScoringCards, 0, rank, -card};
        const int size = held[PokerDef::GetCardPoint(card)];
        return {size >= kSmallestBomb ? kBombs : kSmallGroups, -size, -rank, -card};
    });
}

}  // namespace climbing
