#pragma once

#include <array>
#include <bit>

#include "games/climbing/rules/Cards.h"

namespace climbing {

/// A set of cards, counted by rank in one pass. Every test for a play type works on this, so nothing is ever sorted.
/// Empty places and bytes beyond the deck are left out.
class RankCounts {
public:
    explicit RankCounts(CardSpan cards);

    /// How many cards there are: of one rank, in all, and among the jokers.
    int operator[](int rank) const { return m_counts[rank]; }
    int total() const { return m_iTotal; }
    int jokers() const { return m_iSmallJokers + m_iBigJokers; }

    /// The ranks of the natural cards, one bit each.
    unsigned ranks() const { return m_dwRanks; }
    int rankCount() const { return std::popcount(m_dwRanks); }

    /// The size of the largest group of one rank.
    int largestGroup() const { return m_iLargestGroup; }

    /// These need a natural card.
    int lowestRank() const { return std::countr_zero(m_dwRanks); }
    int highestRank() const { return static_cast<int>(std::bit_width(m_dwRanks)) - 1; }

    /// The cards of the lowest and the highest suit in a rank, 0 when it has none.
    Card firstOf(int rank) const { return m_first[rank]; }
    Card lastOf(int rank) const { return m_last[rank]; }

    /// The highest card, jokers included; 0 when there is none.
    Card highestCard() const;

    /// The jokers in order, the small ones first.
    Card joker(int index) const { return index < m_iSmallJokers ? PokerDef::kSmallJoker : PokerDef::kBigJoker; }

private:
    std::array<int, kRankCount> m_counts{};
    std::array<Card, kRankCount> m_first{};
    std::array<Card, kRankCount> m_last{};
    unsigned m_dwRanks = 0;
    int m_iTotal = 0;
    int m_iSmallJokers = 0;
    int m_iBigJokers = 0;
    int m_iLargestGroup = 0;
};

constexpr unsigned BitOf(int rank) {
    return 1U << rank;
}

inline constexpr unsigned k510KRanks = BitOf(kFive) | BitOf(kTen) | BitOf(kKing);

}  // namespace climbing
