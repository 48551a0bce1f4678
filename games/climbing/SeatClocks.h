#pragma once

#include <vector>

#include "framework/table/uiGameCommon.h"
#include "framework/ui/uiClock.h"

namespace climbing {

/// The turn clock of each location. kNowhere has none.
class SeatClocks {
public:
    void build(uiGameCommon& table);

    /// A turn clock, at whose end the server owes the table a message.
    void StartTimerCount(int location, int seconds) const;
    /// A plain countdown on the clock of a seat where no turn clock runs. Its end means nothing, and it gives way to
    /// the next turn clock there.
    void showCountdown(int location, int seconds) const;
    void StopTimerCount(int location) const;
    void stopAll() const;

private:
    uiClock* at(int location) const;

    std::vector<uiClock*> m_vClocks;  ///< null where the picture is missing
};

}  // namespace climbing
