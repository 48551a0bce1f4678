/*
 * Ranks hands of five cards and prices them. Both the type and the laid-out order rest on
 * withTensFirst(), which looks for two cards whose removal leaves a multiple of ten; beats()
 * compares the type first, then the highest card by rank and suit.
 */
#include "tools/practice/bull/Bulls.h"

#include <numeric>
#include <optional>
#include <span>

#include "framework/ui/PokerDef.h"

namespace practice::bull {
namespace {

using namespace PokerDef;

constexpr int kTen = 10;
constexpr int kHighestSmallCard = 4;
constexpr std::array<int, kFiveSmall + 1> kPayouts{1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 4, 5, 6};

int valueOf(Card card) {
    return std::min<int>(GetCardPoint(card), kTen);
}

int sumOf(std::span<const Card> cards) {
    return std::accumulate(cards.begin(), cards.end(), 0, [](int sum, Card card) { return sum + valueOf(card); });
}

std::optional<Hand> withTensFirst(const Hand& hand) {
    for (std::size_t first = 0; first < hand.size(); ++first) {
        for (std::size_t second = first + 1; second < hand.size(); ++second) {
            if ((sumOf(hand) - valueOf(hand[first]) - valueOf(hand[second])) % kTen != 0) continue;
            Hand result = hand;
            std::stable_partition(result.begin(), result.end(),
                                  [&](Card card) { return card != hand[first] && card != hand[second]; });
            // The first pair that fits will do. The other three cards are a multiple of ten, so
            // any such pair has the same last digit as the whole hand.
            return result;
        }
    }
    return std::nullopt;
}

auto strengthOf(const Hand& hand) {
    const auto rank = [](Card card) { return std::pair(GetCardPoint(card), GetCardSuit(card)); };
    return std::pair(typeOf(hand), rank(std::ranges::max(hand, {}, rank)));
}

}  // namespace

Type typeOf(const Hand& hand) {
    const auto isSmall = [](Card card) { return valueOf(card) <= kHighestSmallCard; };
    const auto isOneOfFour = [&](Card card) { return std::ranges::count(hand, GetCardPoint(card), GetCardPoint) == 4; };
    const auto isPicture = [](Card card) { return GetCardPoint(card) >= kJack; };

    // The order of the tests matters, as a hand can fit several: four aces and a 2 add up to 6 and
    // count as kFiveSmall, not as kFourOfAKind.
    if (std::ranges::all_of(hand, isSmall) && sumOf(hand) <= kTen) return kFiveSmall;
    if (std::ranges::any_of(hand, isOneOfFour)) return kFourOfAKind;
    if (std::ranges::all_of(hand, isPicture)) return kFivePictures;
    if (!withTensFirst(hand)) return kNoBull;
    // Taking 1 off and adding it again turns a last digit of 0 into 10: a sum of 29 gives 9, and
    // 30 gives kFullBull.
    return static_cast<Type>((sumOf(hand) - 1) % kTen + 1);
}

bool beats(const Hand& hand, const Hand& other) {
    return strengthOf(hand) > strengthOf(other);
}

int payoutOf(Type type) {
    return kPayouts[type];
}

Hand arranged(Hand hand) {
    return withTensFirst(hand).value_or(hand);
}

double promiseOf(Hand hand) {
    int sum = 0;
    // The real fifth card is overwritten by each rank in turn. King, queen, jack and 5 collect 18
    // over the 13 ranks, a promise of about 1.38.
    for (hand.back() = kAce; hand.back() <= kKing; ++hand.back()) {
        if (const Type type = typeOf(hand); type != kNoBull) sum += payoutOf(type);
    }
    return static_cast<double>(sum) / kCardsPerSuit;
}

}  // namespace practice::bull
