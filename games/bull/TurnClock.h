#pragma once

#include <string>

#include "engine/graphics/Sprite.h"
#include "framework/ui/uiClock.h"

namespace DouNiu {

/// The value of the clock of a step of the round. When it runs out the step is over for the player, whose decision the
/// server then makes.
inline constexpr char kStepClock[] = "UpdatePower";

/// The one clock in the middle of the table, in a ring, "clockRing", that empties as it runs.
class TurnClock {
public:
    TurnClock(engine::Node& holder, jishiqi::Callback callback);

    /// `name` is the value that the callback gets.
    void StartTimerCount(int seconds, std::string name) const;
    void StopTimerCount() const;

private:
    void ShowClock(int seconds) const;

    uiClock* m_pClock;
    engine::RadialTimer* m_pClockRing;
};

}  // namespace DouNiu
