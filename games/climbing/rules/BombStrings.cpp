#include "games/climbing/rules/BombStrings.h"

namespace climbing {
namespace {

/// The power of a string with jokers, by its ranks (2 to 6) and its cards per rank (4 to 8).
constexpr std::uint8_t m_gonglong[5][5] = {
    {1, 2, 4, 8, 16}, {2, 4, 8, 16, 32}, {4, 8, 16, 0, 0}, {8, 0, 0, 0, 0}, {8, 0, 0, 0, 0},
};

struct Shape {
    int ranks;
    int perRank;
};

/// Where the same cards fit two shapes, the earlier one holds.
constexpr Shape kShapes[] = {{2, 4}, {2, 5}, {2, 6}, {3, 4}, {2, 7}, {3, 5}, {4, 4}, {2, 8},
                             {3, 6}, {5, 4}, {4, 5}, {3, 7}, {6, 4}, {4, 6}, {3, 8}};

/// The first rank from which `length` ranks, wrapping around, take in all the natural cards.
std::optional<int> StartOfWindow(const RankCounts& cards, int length) {
    for (int start = 0; start < kRankCount; ++start) {
        const unsigned window = (BitOf(length) - 1) << start;
        if ((cards.ranks() & ~(window | window >> kRankCount)) == 0) return start;
    }
    return std::nullopt;
}

/// The key of full groups of four, with the four jokers as one more rank. The jokers fill a gap, or else go on top,
/// unless that is past the 2. Over a string that starts at the 3 the servers rank them one higher still.
std::optional<Card> FourJokerKey(const RankCounts& cards) {
    const int held = cards.rankCount();
    const auto start = StartOfWindow(cards, held + 1);
    if (!start) return std::nullopt;
    const Card top = PointOf(*start + held);
    const Card next = PointOf(*start + held + 1);
    const bool gapless = StartOfWindow(cards, held).has_value();
    return gapless && IsHigher(next, top) ? next : top;
}

/// Whether the numbers of cards suit a shape, in whatever ranks. The jokers make up what is lacking: a whole rank
/// only in a string of fours.
bool GLTool(const RankCounts& cards, const Shape& shape) {
    if (cards.total() != shape.ranks * shape.perRank || cards.largestGroup() > shape.perRank) return false;
    return cards.rankCount() == shape.ranks || (cards.rankCount() == shape.ranks - 1 && shape.perRank == kMaxJokers);
}

/// The key of a string, the point of its last rank, when the ranks follow one another.
std::optional<Card> GetCardIndexAndNum(const RankCounts& cards, bool fourJokerRank) {
    if (fourJokerRank) return FourJokerKey(cards);
    const auto start = StartOfWindow(cards, cards.rankCount());
    if (!start) return std::nullopt;
    return PointOf(*start + cards.rankCount() - 1);
}

BombRating Rating(Card key, int power) {
    return {key, static_cast<std::uint8_t>(power)};
}

}  // namespace

int StringPower(int ranks, int perRank, bool withJokers) {
    return m_gonglong[ranks - kShortestString][perRank - kSmallestBomb] * (withJokers ? 1 : 2);
}

int SetsPower(int sets, bool withJokers) {
    return StringPower(3, sets, withJokers);
}

int BigBombPower(int cards) {
    return 1 << (cards - kSmallestBigBomb);
}

bool Is510KBomb_num(const RankCounts& cards, int sets) {
    return sets >= kFewest510KSets && cards.total() == 3 * sets && (cards.ranks() & ~k510KRanks) == 0 &&
           cards.largestGroup() <= sets && cards.jokers() <= kMaxJokers;
}

std::optional<BombRating> IsGongLong(const RankCounts& cards) {
    if (cards.jokers() > kMaxJokers) return std::nullopt;
    const bool withJokers = cards.jokers() > 0;
    for (const Shape& shape : kShapes) {
        if (!GLTool(cards, shape)) continue;
        if (const auto key = GetCardIndexAndNum(cards, cards.rankCount() < shape.ranks)) {
            return Rating(*key, StringPower(shape.ranks, shape.perRank, withJokers));
        }
    }
    const int sets = cards.total() / 3;
    if (sets == kFewest510KSets || sets > kMaxOfRank || !Is510KBomb_num(cards, sets)) return std::nullopt;
    return Rating(PointOf(kKing), SetsPower(sets, withJokers));
}

}  // namespace climbing
