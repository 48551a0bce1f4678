#pragma once

#include "games/climbing/rules/RulesEngine.h"

namespace QXDaGunSY {

/// The SY rules. Jokers alone count as 3s, and a 5-10-K takes one joker at most. Seven and eight natural cards of a
/// rank beat every other bomb. The four jokers are a king bomb, which cannot be led and beats nothing.
class CDaGunSY : public climbing::RulesEngine {
public:
    static constexpr int kCapacity = climbing::kFourPlayerHand;

    CDaGunSY();
};

}  // namespace QXDaGunSY
