#include <algorithm>

#include "games/climbing/rules/Hints.h"

namespace climbing {
namespace {

/// What one rank brings to a run: its own cards, and the stretch of the hand's jokers that makes up the rest.
struct Link {
    CardSpan naturals;
    int jokers = 0;
    int firstJoker = 0;
};

/// Gives each link of a run jokers of its own. One link keeps those it has: the last of the links that need the most
/// in a run of pairs, or the fewest in a run of triples. The others take the following jokers, the least needy first.
/// A link remembers its jokers for the later runs, which settles whether a hint shows the small joker or the big one.
void ShareJokers(std::span<Link> run, int width) {
    const Link* keeper = nullptr;
    for (const Link& link : run) {
        if (link.jokers == 0) continue;
        if (!keeper || (width == 2 ? link.jokers >= keeper->jokers : link.jokers <= keeper->jokers)) keeper = &link;
    }
    if (!keeper) return;

    int next = keeper->jokers;
    for (int needed = 1; needed <= width; ++needed) {
        for (Link& link : run) {
            if (link.jokers != needed || &link == keeper) continue;
            link.firstJoker = next;
            next += needed;
        }
    }
}

Cards CardsOf(std::span<const Link> run, CardSpan jokers, int width) {
    Cards cards(run.size() * width);
    auto next = cards.begin();
    for (const Link& link : run) {
        next = std::ranges::copy(link.naturals, next).out;
        next = std::ranges::copy(jokers.subspan(link.firstJoker, link.jokers), next).out;
    }
    return cards;
}

HintList GetCombineRun(const HandGroups& hand, int width, Card key, int count) {
    std::array<Link, kAce + 1> links;
    for (int rank = kThree; rank <= kAce; ++rank) {
        const int held = std::min(hand.count(rank), width);
        links[rank] = {hand[rank].first(held), width - held};
    }

    HintList hints;
    const int length = count / width;
    for (int top = length - 1; length > 0 && top <= kAce; ++top) {
        const auto run = std::span(links).subspan(top + 1 - length, length);
        int needed = 0;
        for (const Link& link : run) needed += link.jokers;
        if (needed > hand.jokerCount()) continue;

        ShareJokers(run, width);
        if (IsHigher(PointOf(top), key)) hints.push_back({PointOf(top), 0, CardsOf(run, hand.jokers(), width)});
    }
    SortBeepCardList(hints);
    return hints;
}

}  // namespace

HintList GetCombineTwoStr(const HandGroups& hand, Card key, int count) {
    return GetCombineRun(hand, 2, key, count);
}

HintList GetCombineThreeStr(const HandGroups& hand, Card key, int count) {
    return GetCombineRun(hand, 3, key, count);
}

}  // namespace climbing
