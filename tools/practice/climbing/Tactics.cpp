/*
 * Chooses a bot's moves. `choosePlay` first tries to go out with the whole hand, then leads if the
 * table is empty, leaves an ally's play alone and otherwise weighs the first hint against its
 * cost.
 */
#include "tools/practice/climbing/Tactics.h"

namespace practice {
namespace {

using namespace climbing;

/// The share of jokers, 2s and cards in bombs from which a hand is worth a roar, in percent.
constexpr int kRoarStrength = 60;
constexpr int kPointsWorthABomb = 10;
constexpr std::size_t kNearlyOut = 8;

/// The lowest run of whole pairs or whole triples that starts no higher than `highestStart`. The hints lead none.
Cards lowRun(const Cards& cards, int highestStart) {
    const HandGroups groups(cards);
    for (int start = 0; start <= highestStart; ++start) {
        const int width = groups.count(start);
        if (width < 2 || width >= kSmallestBomb) continue;
        Cards run;
        for (int rank = start; rank <= kAce && groups.count(rank) == width; ++rank) {
            run.insert(run.end(), groups[rank].begin(), groups[rank].end());
        }
        // A single group is no run. From 5 5 6 6 7 7 7 this returns 5 5 6 6, because the width
        // changes at the 7s.
        if (std::ssize(run) > width) return run;
    }
    return {};
}

Cards chooseLead(const Cards& cards, RulesEngine& rules) {
    const Cards run = lowRun(cards, kTen);
    if (!run.empty() && rules.CanOut({}, run, CARDTYPE_NONE)) return run;
    // `at` throws if there is no hint, so the cards must allow some lead.
    return rules.GetHints(cards, {}, CARDTYPE_NONE).at(0).cards;
}

bool knowsAsAlly(const Hand& hand, int chair, int other) {
    // Until the called card is played only the partner knows the sides, from holding that card.
    // The banker does not.
    return (hand.areSidesKnown() || chair == hand.partner) && hand.areAllies(chair, other);
}

}  // namespace

bool wouldRoar(const Cards& cards) {
    const RankCounts counts(cards);
    int strong = counts.jokers();
    for (int rank = 0; rank < kRankCount; ++rank) {
        if (rank == kTwo || counts[rank] >= kSmallestBomb) strong += counts[rank];
    }
    // Of 20 cards, 12 strong ones are enough (1200 >= 1200) and 11 are not.
    return 100 * strong >= kRoarStrength * counts.total();
}

Cards choosePlay(const Hand& hand, int chair, RulesEngine rules) {
    const Cards& cards = hand.seats[chair].cards;
    const Cards table = hand.cardsToBeat();
    if (rules.CanOut(table, cards, hand.lastType)) return cards;
    if (table.empty()) return chooseLead(cards, rules);
    if (knowsAsAlly(hand, chair, *hand.lastPlayer)) return {};

    const HintList hints = rules.GetHints(cards, table, hand.lastType);
    if (hints.empty()) return {};
    const Cards& cheapest = hints.front().cards;
    // Jokers and combinations from a 5-10-K upwards are saved, unless the trick is worth 10 points
    // or either player is down to 8 cards.
    const bool costly = GetKingNum(cheapest) > 0 || rules.CanOut(table, cheapest, hand.lastType) >= CARDTYPE_510K;
    const bool urgent = hand.trickPoints >= kPointsWorthABomb ||
                        std::min(cards.size(), hand.seats[*hand.lastPlayer].cards.size()) <= kNearlyOut;
    return !costly || urgent ? cheapest : Cards();
}

}  // namespace practice
