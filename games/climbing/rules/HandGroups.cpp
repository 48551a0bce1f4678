/*
 * Lays a hand out in one array, a slice per group, and lists the ranks by group size.
 */
#include "games/climbing/rules/HandGroups.h"

#include <algorithm>
#include <numeric>

namespace climbing {

HandGroups::HandGroups(CardSpan hand) : m_iJokers(GetKingNum(hand)) {
    GetGroupTypeByPoint(hand);
    std::iota(m_ranksBySize.begin(), m_ranksBySize.end(), 0);
    // A rank is below 13, so the size decides first: a lone 2 gives 13 + 12 = 25 and precedes a
    // pair of 4s with 26 + 1 = 27.
    std::ranges::sort(m_ranksBySize, std::less{}, [this](int rank) { return group(rank).size() * kRankCount + rank; });
}

// A counting sort, which keeps the hand order within each rank.
void HandGroups::GetGroupTypeByPoint(CardSpan hand) {
    // Counting one slot further on lets the sums below turn m_starts[g] into the start of group g
    // and m_starts[g + 1] into its end.
    for (Card card : hand) {
        if (PokerDef::IsCard(card)) ++m_starts[GroupOf(card) + 1];
    }
    std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());

    m_vCards.resize(m_starts.back());
    auto next = m_starts;
    for (Card card : hand) {
        if (PokerDef::IsCard(card)) m_vCards[next[GroupOf(card)]++] = card;
    }
}

int HandGroups::GroupOf(Card card) {
    if (!IsKing(card)) return RankOf(card);
    return card == PokerDef::kSmallJoker ? kSmallJokers : kBigJokers;
}

}  // namespace climbing
