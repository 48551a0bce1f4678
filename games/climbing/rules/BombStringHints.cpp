#include <algorithm>

#include "games/climbing/rules/BombStrings.h"
#include "games/climbing/rules/Hints.h"

namespace climbing {
namespace {

using Bombs = std::vector<tagBOMBSTR>;

/// The ranks 3..2 and once more 3..K: the order in which the groups are topped up with jokers.
constexpr int kWrapLength = kRankCount + kKing + 1;

void Add(Bombs& bombs, int power, Card key, Cards cards) {
    bombs.push_back({static_cast<std::uint8_t>(power), key, std::move(cards)});
}

/// The first `perRank` cards of each rank, or all that it has, and then the jokers.
Cards Take(const HandGroups& hand, std::span<const int> ranks, int perRank, int jokers) {
    Cards cards;
    cards.reserve(ranks.size() * perRank + jokers);
    for (int rank : ranks) std::copy_n(hand[rank].begin(), std::min(hand.count(rank), perRank), back_inserter(cards));
    std::copy_n(hand.jokers().begin(), jokers, back_inserter(cards));
    return cards;
}

/// The strings of one shape, those with the fewest jokers first. Jokers stand for no whole rank here.
/// Returns whether there was any.
bool AddStrings(Bombs& bombs, const HandGroups& hand, int length, int perRank) {
    std::array<int, kRankCount + kLongestString> ranks{}, lacking{};
    for (int rank = 0; rank < std::ssize(ranks); ++rank) {
        ranks[rank] = rank;
        lacking[rank] = hand.count(rank) == 0 ? kMaxJokers + 1 : std::max(perRank - hand.count(rank), 0);
    }
    std::array<int, kRankCount> needed{};
    for (int start = 0; start < kRankCount; ++start) {
        for (int rank = start; rank < start + length; ++rank) needed[start] += lacking[rank];
    }

    const std::size_t before = bombs.size();
    for (int jokers = 0; jokers <= hand.jokerCount(); ++jokers) {
        for (int start = 0; start < kRankCount; ++start) {
            if (needed[start] != jokers) continue;
            const auto string = std::span(ranks).subspan(start, length);
            Add(bombs, StringPower(length, perRank, jokers > 0), hand[string.back()].front(),
                Take(hand, string, perRank, jokers));
        }
    }
    return bombs.size() > before;
}

/// The longest strings, of five natural bombs and the four jokers as the sixth.
void AddFourJokerStrings(Bombs& bombs, const HandGroups& hand) {
    constexpr std::size_t kNaturalRanks = kLongestString - 1;
    if (hand.jokerCount() != kMaxJokers) return;
    std::vector<int> ranks;
    for (int rank = 0; rank < kRankCount; ++rank) {
        if (hand.count(rank) >= kSmallestBomb) ranks.push_back(rank);
    }
    for (std::size_t first = 0; first + kNaturalRanks <= ranks.size(); ++first) {
        Cards cards = Take(hand, std::span(ranks).subspan(first, kNaturalRanks), kSmallestBomb, kMaxJokers);
        if (const auto rating = IsGongLong(RankCounts(cards))) Add(bombs, rating->power, rating->key, std::move(cards));
    }
}

/// Sets of 5-10-K. Natural ones are laid out set by set; those with jokers are listed once for every set.
void GetAll510K_4(Bombs& bombs, const HandGroups& hand, int maxSets) {
    constexpr std::array<int, 3> kRanks{kFive, kTen, kKing};
    for (int sets = kFewest510KSets; sets <= maxSets; ++sets) {
        int jokers = 0;
        for (int rank : kRanks) jokers += std::max(sets - hand.count(rank), 0);
        if (jokers > hand.jokerCount()) return;

        if (jokers > 0) {
            const Cards cards = Take(hand, kRanks, sets, jokers);
            for (int set = 0; set < sets; ++set) Add(bombs, SetsPower(sets, true), PointOf(kKing), cards);
            continue;
        }
        Cards cards;
        for (int set = 0; set < sets; ++set) {
            for (int rank : kRanks) cards.push_back(hand[rank][set]);
        }
        Add(bombs, SetsPower(sets, false), PointOf(kKing), std::move(cards));
    }
}

/// Whole groups that reach seven cards or more with one joker, with two, and so on.
void GetAllRuanXi(Bombs& bombs, const HandGroups& hand) {
    for (int jokers = 1; jokers <= hand.jokerCount(); ++jokers) {
        for (int rank = 0; rank < kWrapLength; ++rank) {
            const int total = hand.count(rank) + jokers;
            if (total < kSmallestBigBomb || total > kLargestBomb) continue;
            Add(bombs, BigBombPower(total), hand[rank].back(), Concatenate({hand[rank], hand.jokers().first(jokers)}));
        }
    }
}

}  // namespace

std::vector<tagBOMBSTR> GetAllGL(const HandGroups& hand) {
    Bombs bombs;
    for (int length = kShortestString; length <= kLongestString; ++length) {
        // A hand without strings of one width has no wider ones.
        for (int perRank = kSmallestBomb; perRank <= kMaxOfRank && StringPower(length, perRank, true) > 0; ++perRank) {
            if (!AddStrings(bombs, hand, length, perRank)) break;
        }
    }
    AddFourJokerStrings(bombs, hand);
    GetAll510K_4(bombs, hand, kMaxOfRank);
    GetAllRuanXi(bombs, hand);
    return bombs;
}

}  // namespace climbing
