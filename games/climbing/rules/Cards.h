#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/ui/PokerDef.h"

/// A card byte taken apart.
struct tagPOKER {
    std::uint8_t point = 0;
    PokerDef::Card code = PokerDef::kNoCard;
    std::uint8_t suit = PokerDef::kNoSuit;

    /// A byte that is no card clears point and suit, and leaves the code alone.
    constexpr void Set(PokerDef::Card card) {
        point = PokerDef::GetCardPoint(card);
        suit = PokerDef::GetCardSuit(card);
        if (PokerDef::IsCard(card)) code = card;
    }
};

/// The rules of the four climbing games. Two decks are played; the cards rank 3 4 5 6 7 8 9 10 J Q K A 2 whatever
/// their suit, and the jokers ("kings") are wild. docs/rules.md tells the whole of it.
namespace climbing {

using PokerDef::Card;
using Cards = std::vector<Card>;
using CardSpan = std::span<const Card>;

inline constexpr int kMaxJokers = 4;
inline constexpr int kMaxOfRank = 8;
inline constexpr int kSmallestBomb = 4;
inline constexpr int kLargestBomb = kMaxOfRank + kMaxJokers;

/// The places of the natural cards in the order of play.
enum Rank : int { kThree, kFour, kFive, kSix, kSeven, kEight, kNine, kTen, kJack, kQueen, kKing, kAce, kTwo };
inline constexpr int kRankCount = kTwo + 1;

/// The last byte that is counted and ranked. It is never dealt, but the servers rank it as a 3.
inline constexpr Card kLastRankedByte = 55;

/// The rank of a natural card.
constexpr int RankOf(Card card) {
    return (card - 3 + kRankCount) % kRankCount;
}

/// The point of a rank, which is also the byte of its diamond.
constexpr Card PointOf(int rank) {
    return static_cast<Card>((rank + 2) % kRankCount + 1);
}

constexpr bool IsKing(Card card) {
    return PokerDef::IsJoker(card);
}

/// What every comparison and sort goes by: 103..114 for 3 to A, 116 for a 2, 118 and 120 for the jokers.
constexpr int GetCardLevel(Card card) {
    constexpr int kThreeLevel = 103, kTwoLevel = 116, kSmallJokerLevel = 118, kBigJokerLevel = 120, kNoCardLevel = 200;
    if (card == PokerDef::kNoCard) return 0;
    if (card > kLastRankedByte) return kNoCardLevel;
    if (IsKing(card)) return card == PokerDef::kSmallJoker ? kSmallJokerLevel : kBigJokerLevel;
    return RankOf(card) == kTwo ? kTwoLevel : kThreeLevel + RankOf(card);
}

constexpr bool IsHigher(Card card, Card other) {
    return GetCardLevel(card) > GetCardLevel(other);
}

/// False for an empty place and for the bytes beyond the deck.
constexpr bool IsRanked(Card card) {
    return card != PokerDef::kNoCard && card <= kLastRankedByte;
}

/// The number of jokers among the cards, four at most.
int GetKingNum(CardSpan cards);

/// The suit that all the natural cards share, or `kNoSuit`.
PokerDef::Suit CommonSuit(CardSpan cards);

/// Sorts by level, then by suit. Ascending, the empty places stay where they are; descending, they go to the end.
void SortByIndex(std::span<Card> cards, bool ascending);

/// Arranges a hand by what it holds: the 5s, 10s and Ks, then the bombs from the largest down, the jokers, and last
/// the triples, pairs and singles.
void SortByType(std::span<Card> cards);

}  // namespace climbing
