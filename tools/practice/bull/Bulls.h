#pragma once

// What a hand of the bull game is worth. Aces count 1 and picture cards 10. When three of the five cards add up to a
// multiple of ten, the last digit of the other two is the hand's bull, and 0 is the full bull. Three rare hands rank
// above that. Between hands of one type the highest card decides: king down to ace, then ♠ ♥ ♣ ♦.

#include "games/bull/Messages.h"

namespace practice::bull {

using DouNiu::Hand;

/// In rising order; 1 to 9 are those bulls.
enum Type : std::uint8_t { kNoBull = 0, kFullBull = 10, kFivePictures, kFourOfAKind, kFiveSmall };

Type typeOf(const Hand& hand);
bool beats(const Hand& hand, const Hand& other);
/// What the winner's type multiplies the stake by.
int payoutOf(Type type);

/// The hand as it is laid open: the three cards that make the multiple of ten come first.
Hand arranged(Hand hand);

/// The mean payout of the first four cards over all the ranks of a fifth, a hand without a bull counting 0.
double promiseOf(Hand hand);

}  // namespace practice::bull
