/*
 * Holds the moves that change a hand, from choosing the banker through plays and passes to closing
 * tricks. No move is checked against the rules here, so the caller has to do that first. Each play
 * or pass empties `turn`, and `giveTurn` sets it again.
 */
#include "tools/practice/climbing/Hand.h"

#include <algorithm>

namespace practice {

int pointsOf(climbing::CardSpan cards) {
    const climbing::RankCounts counts(cards);
    return 5 * counts[climbing::kFive] + 10 * (counts[climbing::kTen] + counts[climbing::kKing]);
}

Hand::Hand(const std::vector<Cards>& dealt, Cards bottomCards, int firstChair)
    : bottom(std::move(bottomCards)), phase(Phase::kRoar), first(firstChair) {
    for (const Cards& cards : dealt) seats.push_back({.dealt = cards, .cards = cards});
}

// Gives no answer while the partner is still secret, as the answer itself would reveal the sides.
std::optional<int> Hand::openAllyOf(int chair) const {
    if (!areSidesKnown()) return std::nullopt;
    for (int other = chairAfter(chair); other != chair; other = chairAfter(other)) {
        if (areAllies(chair, other) && !seats[other].place) return other;
    }
    return std::nullopt;
}

int Hand::finishedCount() const {
    // Places are given as 1, 2, 3 and so on, so the highest is also the number of players out.
    // There must be at least one seat.
    return std::ranges::max(seats, {}, &Seat::place).place;
}

bool Hand::holds(int chair, const Cards& cards) const {
    return std::ranges::all_of(cards, [&](Card card) {
        // Counting copies matters: a hand with one copy of a card does not hold a pair of it.
        return std::ranges::count(cards, card) <= std::ranges::count(seats[chair].cards, card);
    });
}

void Hand::chooseBanker(int chair, bool byRoar) {
    banker = chair;
    roared = byRoar;
    phase = Phase::kPlay;
    turn.reset();
    seats[chair].cards.insert(seats[chair].cards.end(), bottom.begin(), bottom.end());
    if (!roared && bottom.empty()) callPartner();
}

/// Calls the highest natural card that just one other player holds.
void Hand::callPartner() {
    // Only the other players' hands are searched. If no card fits, `partner` stays empty, the
    // sides count as known and the banker plays alone.
    for (Card card = 1; card < PokerDef::kSmallJoker; ++card) {
        std::vector<int> holders;
        for (int chair = chairAfter(*banker); chair != banker; chair = chairAfter(chair)) {
            if (holds(chair, {card})) holders.push_back(chair);
        }
        if (holders.size() == 1 && !climbing::IsHigher(calledCard, card)) {
            calledCard = card;
            partner = holders.front();
        }
    }
}

void Hand::giveTurn(int chair) {
    turn = chair;
    seats[chair].played.clear();
    seats[chair].passed = false;
}

void Hand::play(int chair, const Cards& cards, int type) {
    Seat& seat = seats[chair];
    // Removes one copy for each card played. Every card must be in the hand, since erasing at the
    // end iterator is undefined.
    for (const Card card : cards) seat.cards.erase(std::ranges::find(seat.cards, card));
    seat.played = cards;
    if (seat.cards.empty()) seat.place = finishedCount() + 1;
    if (chair == partner && std::ranges::count(cards, calledCard) > 0) partnerRevealed = true;
    turn.reset();
    lastPlayer = chair;
    lastType = type;
    trickPoints += pointsOf(cards);
}

void Hand::pass(int chair) {
    seats[chair].passed = true;
    turn.reset();
}

std::optional<int> Hand::nextInTrick(int chair) const {
    // Players who are out are skipped. If chair 1 played last, chair 0 is out and chair 3 passes,
    // the search reaches chair 1 and the trick is over.
    for (int next = chairAfter(chair); next != lastPlayer; next = chairAfter(next)) {
        if (!seats[next].place) return next;
    }
    return std::nullopt;
}

int Hand::closeTrick() {
    const int taker = lastPlayer.value();
    seats[taker].points += trickPoints;
    // A taker who is out hands the lead to an open ally, or else to the next player still in. This
    // must be worked out before `lastPlayer` is reset, because `nextInTrick` stops there.
    const int leader = seats[taker].place ? openAllyOf(taker).value_or(nextInTrick(taker).value_or(taker)) : taker;

    for (Seat& seat : seats) {
        seat.played.clear();
        seat.passed = false;
    }
    lastPlayer.reset();
    lastType = 0;
    trickPoints = 0;
    return leader;
}

bool Hand::isDecided(const Variant& variant) const {
    if (roared && variant.roarerMustGoOutFirst) return finishedCount() > 0;
    bool bankersSideIsIn = false;
    bool othersAreIn = false;
    for (int chair = 0; chair < seatCount(); ++chair) {
        if (!seats[chair].place) (isOnBankersSide(chair) ? bankersSideIsIn : othersAreIn) = true;
    }
    return !bankersSideIsIn || !othersAreIn;
}

}  // namespace practice
