/*
 * Jokers enter the total but not the counts, the ranks or the largest group, so those describe
 * natural cards alone.
 */
#include "games/climbing/rules/RankCounts.h"

#include <algorithm>

namespace climbing {

RankCounts::RankCounts(CardSpan cards) {
    for (Card card : cards) {
        if (!IsRanked(card)) continue;
        ++m_iTotal;
        if (IsKing(card)) {
            ++(card == PokerDef::kSmallJoker ? m_iSmallJokers : m_iBigJokers);
            continue;
        }
        const int rank = RankOf(card);
        // The first card of a rank is stored outright, since the zero default would win the
        // minimum.
        m_first[rank] = m_counts[rank] == 0 ? card : std::min(m_first[rank], card);
        m_last[rank] = std::max(m_last[rank], card);
        m_iLargestGroup = std::max(m_iLargestGroup, ++m_counts[rank]);
        m_dwRanks |= BitOf(rank);
    }
}

Card RankCounts::highestCard() const {
    if (jokers() > 0) return joker(jokers() - 1);
    return m_dwRanks != 0 ? lastOf(highestRank()) : PokerDef::kNoCard;
}

}  // namespace climbing
