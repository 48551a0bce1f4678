#pragma once

#include <array>

#include "games/climbing/rules/Cards.h"

namespace climbing {

/// A hand laid out for the hint search: its cards by rank, each rank in hand order, and its jokers.
class HandGroups {
public:
    HandGroups() = default;

    /// Bytes that are no card, and jokers beyond the fourth, are left out.
    explicit HandGroups(CardSpan hand);

    /// The cards of a rank. The order wraps around: the rank after the 2 is the 3 again.
    CardSpan operator[](int rank) const { return group(rank % kRankCount); }
    int count(int rank) const { return static_cast<int>((*this)[rank].size()); }

    /// The small jokers come first.
    CardSpan jokers() const { return group(kSmallJokers, kBigJokers).first(m_iJokers); }
    int jokerCount() const { return m_iJokers; }

    /// Calls `visit(rank, cards)` for the ranks that are held `smallest` to `largest` times: the smaller groups
    /// first, and within a size the lower ranks.
    void forEachGroup(int smallest, int largest, auto&& visit) const {
        for (int rank : m_ranksBySize) {
            if (count(rank) >= smallest && count(rank) <= largest) visit(rank, group(rank));
        }
    }

private:
    static constexpr int kSmallJokers = kRankCount;
    static constexpr int kBigJokers = kRankCount + 1;

    void GetGroupTypeByPoint(CardSpan hand);
    static int GroupOf(Card card);
    CardSpan group(int index) const { return group(index, index); }
    CardSpan group(int first, int last) const {
        return CardSpan(m_vCards).subspan(m_starts[first], m_starts[last + 1] - m_starts[first]);
    }

    Cards m_vCards;
    std::array<int, kBigJokers + 2> m_starts{};
    std::array<int, kRankCount> m_ranksBySize{};
    int m_iJokers = 0;
};

}  // namespace climbing
