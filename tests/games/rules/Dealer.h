#pragma once

#include <algorithm>
#include <array>
#include <random>

#include "games/climbing/rules/Cards.h"

namespace climbing {

/// Deals from two decks, with a fixed seed and a heavy bias towards what a fair deal hardly ever gives: jokers, bombs,
/// long runs and near misses of them.
class Dealer {
public:
    int between(int least, int most) { return least + static_cast<int>(m_random() % (most - least + 1)); }

    /// A run of pairs or triples with so many jokers in it; now and then it is spoilt, or reaches the 2.
    Cards run(int jokers) {
        gather();
        const int width = between(2, 3);
        const int length = between(0, 1) ? between(2, 4) : between(2, width == 2 ? 12 : 9);
        return take(consecutive(between(0, kRankCount - length), length), width, jokers);
    }

    /// Something like a play, of any type.
    Cards play() {
        gather();
        return shape();
    }

    Cards hand(int size) {
        gather();
        Cards cards;
        while (std::ssize(cards) < size) {
            const Cards more = shape();
            cards.insert(cards.end(), more.begin(), more.end());
        }
        std::ranges::shuffle(cards, m_random);
        cards.resize(size);
        return cards;
    }

    /// A hand as an honest shuffle gives it.
    Cards fairHand(int size) {
        gather();
        Cards cards;
        for (const Cards& pile : m_piles) cards.insert(cards.end(), pile.begin(), pile.end());
        std::ranges::shuffle(cards, m_random);
        cards.resize(size);
        return cards;
    }

private:
    static constexpr int kJokerPile = kRankCount;

    void gather() {
        m_piles = {};
        for (Card card = 1; card <= PokerDef::kBigJoker; ++card) {
            Cards& pile = m_piles[IsKing(card) ? kJokerPile : RankOf(card)];
            pile.insert(pile.end(), 2, card);
        }
        for (Cards& pile : m_piles) std::ranges::shuffle(pile, m_random);
    }

    static std::vector<int> consecutive(int first, int length) {
        std::vector<int> ranks;
        for (int step = 0; step < length; ++step) ranks.push_back((first + step) % kRankCount);
        return ranks;
    }

    Cards shape() {
        const int jokers = between(0, 1) * between(0, kMaxJokers);
        const int first = between(0, kTwo);
        switch (between(0, 5)) {
            case 0: return take({first}, between(1, 3), jokers);
            case 1: return take({first}, between(4, 9), jokers);
            case 2: return take(consecutive(first, between(2, 5)), between(2, 3), jokers);
            case 3: return take(consecutive(first, between(2, 4)), between(4, 6), jokers);
            case 4: return take({kFive, kTen, kKing}, between(0, 1) ? 1 : between(4, 6), jokers);
            default: return take({first}, kMaxJokers, kMaxJokers);
        }
    }

    Cards take(const std::vector<int>& ranks, int width, int jokers) {
        std::vector<int> piles;
        for (int rank : ranks) piles.insert(piles.end(), width, rank);
        std::ranges::shuffle(piles, m_random);
        if (between(0, 7) == 0) piles.back() = between(0, kTwo);
        std::fill_n(piles.begin(), std::min<std::size_t>(jokers, piles.size()), kJokerPile);

        Cards cards;
        for (int pile : piles) {
            if (m_piles[pile].empty()) continue;
            cards.push_back(m_piles[pile].back());
            m_piles[pile].pop_back();
        }
        return cards;
    }

    std::mt19937 m_random{510};
    std::array<Cards, kRankCount + 1> m_piles;
};

}  // namespace climbing
