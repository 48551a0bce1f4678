#pragma once

#include <optional>

#include "games/climbing/MessageFields.h"
#include "tools/practice/climbing/Variant.h"

namespace practice {

using climbing::Card;
using climbing::Cards;
using climbing::Phase;

/// A 5 counts 5; a 10 and a K count 10.
int pointsOf(climbing::CardSpan cards);

struct Seat {
    Cards dealt;
    Cards cards;
    Cards played;  ///< the latest play in this trick
    bool passed = false;
    bool declinedRoar = false;
    int points = 0;
    int place = 0;  ///< in going out, from 1
};

/// The state of one hand and the moves that change it. It knows nothing of time or messages.
class Hand {
public:
    Hand() = default;
    Hand(const std::vector<Cards>& dealt, Cards bottomCards, int firstChair);

    int seatCount() const { return static_cast<int>(seats.size()); }
    int chairAfter(int chair) const { return (chair + 1) % seatCount(); }
    bool isOnBankersSide(int chair) const { return chair == banker || chair == partner; }
    bool areAllies(int chair, int other) const { return isOnBankersSide(chair) == isOnBankersSide(other); }
    bool areSidesKnown() const { return !partner || partnerRevealed; }
    /// Somebody on the chair's side who still holds cards, when all the table knows who that is.
    std::optional<int> openAllyOf(int chair) const;
    int finishedCount() const;
    bool holds(int chair, const Cards& cards) const;

    /// Empty for a lead.
    Cards cardsToBeat() const { return lastPlayer ? seats[*lastPlayer].played : Cards(); }

    /// Ends the roar phase: the banker takes the bottom cards or, unless there was a roar, calls a partner.
    void chooseBanker(int chair, bool byRoar);
    void giveTurn(int chair);
    void play(int chair, const Cards& cards, int type);
    void pass(int chair);

    /// Who is to answer the last play after `chair`; nobody when the trick is over.
    std::optional<int> nextInTrick(int chair) const;
    /// Gives the trick's points to its taker, clears the table and returns who leads.
    int closeTrick();
    bool isDecided(const Variant& variant) const;

    std::vector<Seat> seats;
    Cards bottom;
    Phase phase = Phase::kNone;
    int first = 0;            ///< is asked first, and is the banker when nobody roars
    std::optional<int> turn;  ///< nobody in the pauses between turns
    std::optional<int> banker;
    bool roared = false;
    Card calledCard = 0;
    std::optional<int> partner;
    bool partnerRevealed = false;
    std::optional<int> lastPlayer;
    int lastType = 0;
    int trickPoints = 0;

private:
    void callPartner();
};

}  // namespace practice
