#pragma once

#include <vector>

#include "framework/table/uiGameCommon.h"
#include "framework/ui/uiClock.h"

namespace climbing {

/// The turn clock of each location. kNowhere has none.
class SeatClocks {
public:
    void build(uiGameCommon& table);

    void StartTimerCount(int location, int seconds) const;
    void StopTimerCount(int location) const;
    void stopAll() const;

private:
    uiClock* at(int location) const;

    std::vector<uiClock*> m_vClocks;  ///< null where the picture is missing
};

}  // namespace climbing
