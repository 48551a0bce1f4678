/*
 * Works out who won and what each chair gains or pays. A played hand is judged from the side of
 * the first player out, which gives the winners and the multiple; stakes are paid next and bonuses
 * last. `payStakes` reads `won` and appends the scores that `payBonuses` then adjusts, so that
 * order must hold. In each payment the gains and losses add up to zero.
 */
#include "tools/practice/climbing/Scoring.h"

namespace practice {
namespace {

using namespace climbing;

// What each other player pays, in base scores, for holding...
constexpr int kSevenBonus = 1;
constexpr int kEightBonus = 2;
constexpr int kKingBombBonus = 2;

/// Seen from the first player out: how that side stands against the other.
struct Standing {
    int firstOut = 0;
    bool outBeforeAnyOpponent = true;
    int ourPoints = 0;
    int theirPoints = 0;
};

Standing standingOf(const Hand& hand) {
    // Somebody must hold place 1, or the search gives an index past the last chair.
    Standing standing{static_cast<int>(std::ranges::find(hand.seats, 1, &Seat::place) - hand.seats.begin())};
    for (int chair = 0; chair < hand.seatCount(); ++chair) {
        const Seat& seat = hand.seats[chair];
        const bool ally = hand.areAllies(chair, standing.firstOut);
        (ally ? standing.ourPoints : standing.theirPoints) += seat.points;
        // Points left in anybody's hand, even an opponent's, go to the side of the first player
        // out.
        standing.ourPoints += pointsOf(seat.cards);
        if (!ally && seat.place) standing.outBeforeAnyOpponent = false;
    }
    return standing;
}

/// Two against two each pay one stake; somebody who plays alone pays, or is paid by, each of the others.
void payStakes(Outcome& outcome, int stake) {
    const int winners = static_cast<int>(std::ranges::count(outcome.won, true));
    const int losers = static_cast<int>(outcome.won.size()) - winners;
    for (const bool won : outcome.won) {
        // With a stake of 10 at four seats, a lone winner gets 30 and the others pay 10 each; two
        // against two is 10 each way.
        outcome.scores.push_back(won ? stake * (winners == 1 ? losers : 1) : -stake * (losers == 1 ? winners : 1));
    }
}

void payBonuses(Outcome& outcome, const Hand& hand, int baseScore) {
    for (int chair = 0; chair < hand.seatCount(); ++chair) {
        // Uses the cards as dealt, because `cards` has been played down by now.
        const Specials& held = outcome.specials.emplace_back(hand.seats[chair].dealt);
        const int bonus =
            baseScore * (held.sevens * kSevenBonus + held.eights * kEightBonus + held.kingBomb * kKingBombBonus);
        // The holder pays too and is then repaid for all seats. A bonus of 20 at four seats gives
        // the holder -20 + 80 = 60 and costs the others 20 each.
        for (int& score : outcome.scores) score -= bonus;
        outcome.scores[chair] += bonus * hand.seatCount();
    }
}

}  // namespace

Specials::Specials(CardSpan cards) {
    const RankCounts counts(cards);
    for (int rank = 0; rank < kRankCount; ++rank) {
        // An exact match, so a full set counts as an eight and not as a seven as well.
        sevens += counts[rank] == kMaxOfRank - 1;
        eights += counts[rank] == kMaxOfRank;
    }
    kingBomb = counts.jokers() == kMaxJokers;
    fiveTenKs = std::min({counts[kFive], counts[kTen], counts[kKing]});
}

Outcome scoreHand(const Hand& hand, const Variant& variant, int baseScore) {
    const Standing standing = standingOf(hand);
    // Equal points go to the side that was out first.
    const bool firstOutWins = standing.outBeforeAnyOpponent || standing.ourPoints >= standing.theirPoints;

    Outcome outcome;
    if (!hand.roared || !variant.roarerMustGoOutFirst) {
        outcome.bound = standing.outBeforeAnyOpponent;
        outcome.cleared = variant.bonuses && (firstOutWins ? standing.theirPoints : standing.ourPoints) == 0;
    }
    outcome.multiple = (hand.roared ? variant.roarMultiple : 1) * (outcome.bound ? 2 : 1) * (outcome.cleared ? 2 : 1);
    for (int chair = 0; chair < hand.seatCount(); ++chair) {
        outcome.won.push_back(hand.areAllies(chair, standing.firstOut) == firstOutWins);
    }
    payStakes(outcome, outcome.multiple * baseScore);
    if (variant.bonuses) payBonuses(outcome, hand, baseScore);
    return outcome;
}

Outcome scoreFlight(int seats, int fugitive, int baseScore) {
    Outcome outcome{.fled = true, .won = std::vector(seats, true)};
    outcome.won[fugitive] = false;
    // At four seats and a base score of 10, each of the others gets 6 * 10 / 3 = 20 and the
    // fugitive pays 60.
    payStakes(outcome, kLeavePenalty * baseScore / (seats - 1));
    return outcome;
}

}  // namespace practice
