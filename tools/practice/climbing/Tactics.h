#pragma once

#include "tools/practice/climbing/Hand.h"

namespace practice {

/// Whether the cards are strong enough to play alone.
bool wouldRoar(const Cards& cards);

/// What a bot plays from the chair, or no cards to pass. It uses nothing that the chair could not know.
Cards choosePlay(const Hand& hand, int chair, climbing::RulesEngine rules);

}  // namespace practice
