#include "games/climbing/rules/Patterns.h"

#include <algorithm>

namespace climbing {
namespace {

struct RunShape {
    CardType type;
    int width;  ///< Cards per rank.
    int maxLength;
};

constexpr int kMinRunLength = 2;
constexpr RunShape kPairRun{CARDTYPE_TWOSTR, 2, 12};
constexpr RunShape kTripleRun{CARDTYPE_THREESTR, 3, 9};

/// The top rank of the highest run of this shape that uses all the cards.
///
/// The number of cards fixes the length. When no rank is held too often and the natural cards fit into a window of
/// that length, the places left empty in the window are exactly as many as the jokers. So nothing need be tried:
/// the window is pushed as high as the lowest natural card and the ace allow.
std::optional<int> TopOfRun(const RankCounts& cards, const RunShape& shape) {
    const int length = cards.total() / shape.width;
    if (cards.total() % shape.width != 0 || length < kMinRunLength || length > shape.maxLength) return std::nullopt;
    if (cards.largestGroup() > shape.width || cards.jokers() > kMaxJokers) return std::nullopt;
    if (IsAllKing(cards)) return kAce;

    const int top = std::min<int>(cards.lowestRank() + length - 1, kAce);
    if (cards.highestRank() > top) return std::nullopt;
    return top;
}

/// Deals the jokers to the empty places of a run, by ascending point: an ace comes first.
Substitutions FillRun(const RankCounts& cards, const RunShape& shape, int top) {
    Substitutions substitutions{};
    int used = 0;
    const auto fill = [&](int rank) {
        for (int held = cards[rank]; held < shape.width; ++held, ++used) {
            substitutions[used] = {cards.joker(used), PointOf(rank)};
        }
    };
    if (top == kAce) fill(kAce);
    for (int rank = top + 1 - cards.total() / shape.width; rank <= std::min<int>(top, kKing); ++rank) fill(rank);
    return substitutions;
}

bool IsNaturalGroup(const RankCounts& cards, int size) {
    return cards.total() == size && cards.largestGroup() == size;
}

}  // namespace

bool IsAllKing(const RankCounts& cards) {
    return cards.ranks() == 0;
}

std::optional<Card> IsAllEqualExceptKing(const RankCounts& cards) {
    if (!std::has_single_bit(cards.ranks())) return std::nullopt;
    return cards.lastOf(cards.highestRank());
}

std::optional<Card> IsNormalBomb(const RankCounts& cards) {
    if (cards.total() < kSmallestBomb || cards.total() > kLargestBomb) return std::nullopt;
    return IsAllEqualExceptKing(cards);
}

bool IsKingBomb(const RankCounts& cards) {
    return cards.total() == kMaxJokers && IsAllKing(cards);
}

bool Is7XiBomb(const RankCounts& cards) {
    return IsNaturalGroup(cards, 7);
}

bool Is8XiBomb(const RankCounts& cards) {
    return IsNaturalGroup(cards, 8);
}

std::optional<std::uint8_t> Is510KBomb(const RankCounts& cards, int maxJokers) {
    if (cards.total() != 3 || cards.jokers() > maxJokers) return std::nullopt;
    if (cards.largestGroup() > 1 || (cards.ranks() & ~k510KRanks) != 0) return std::nullopt;
    if (IsAllKing(cards)) return PokerDef::kSpades;
    return CommonSuit(std::array{cards.lastOf(kFive), cards.lastOf(kTen), cards.lastOf(kKing)});
}

bool IsTwoStr(const RankCounts& cards) {
    return cards.jokers() == 0 && TopOfRun(cards, kPairRun);
}

bool IsThreeStr(const RankCounts& cards) {
    return cards.jokers() == 0 && TopOfRun(cards, kTripleRun);
}

tagFakeType GetTypeByKing(const RankCounts& cards, int tableType) {
    const bool overRun = tableType == CARDTYPE_TWOSTR || tableType == CARDTYPE_THREESTR;
    for (const RunShape& shape : {kTripleRun, kPairRun}) {
        if (cards.jokers() == 0 || (overRun && shape.type != tableType)) continue;
        if (const auto top = TopOfRun(cards, shape)) {
            const Card key = cards[*top] > 0 ? cards.lastOf(*top) : PointOf(*top);
            return {FillRun(cards, shape, *top), {.type = shape.type, .key = key}};
        }
    }
    return {.cardType = {.type = CARDTYPE_INVALID}};
}

}  // namespace climbing
