#pragma once

#include <cstdint>

/// A card is one byte, on the wire and everywhere else: 1..13 are the diamonds from A to K, 14..26 the clubs,
/// 27..39 the hearts, 40..52 the spades, 53 and 54 the jokers. 0 is an empty place; nothing else is a card.
namespace PokerDef {

using Card = std::uint8_t;

inline constexpr Card kNoCard = 0;
inline constexpr Card kSmallJoker = 53;
inline constexpr Card kBigJoker = 54;

inline constexpr int kSuitCount = 4;
inline constexpr int kCardsPerSuit = 13;

/// The points that are not plain numbers.
enum Point : std::uint8_t { kAce = 1, kJack = 11, kQueen, kKing, kSmallJokerPoint, kBigJokerPoint };

enum Suit : std::uint8_t { kNoSuit, kDiamonds, kClubs, kHearts, kSpades };

constexpr bool IsCard(Card card) {
    return card != kNoCard && card <= kBigJoker;
}

constexpr bool IsJoker(Card card) {
    return card == kSmallJoker || card == kBigJoker;
}

/// 1..13 for A to K, 14 and 15 for the jokers, 0 for a byte that is no card.
constexpr std::uint8_t GetCardPoint(Card card) {
    if (!IsCard(card)) return 0;
    if (IsJoker(card)) return card == kSmallJoker ? kSmallJokerPoint : kBigJokerPoint;
    return static_cast<std::uint8_t>((card - 1) % kCardsPerSuit + 1);
}

/// `kNoSuit` for the jokers and for a byte that is no card.
constexpr Suit GetCardSuit(Card card) {
    if (!IsCard(card) || IsJoker(card)) return kNoSuit;
    return static_cast<Suit>((card - 1) / kCardsPerSuit + 1);
}

}  // namespace PokerDef

/// A card byte where it is held as an int.
using PorkType = int;
