#include "games/climbing/SeatClocks.h"

#include <algorithm>
#include <string>

namespace climbing {
namespace {

/// The value of a plain countdown, which the table's clock callback passes over.
constexpr char kPlainCountdown[] = "countdown";

}  // namespace

void SeatClocks::build(uiGameCommon& table) {
    for (int location = 0; location < table.GetMaxPlayer(); ++location) {
        const std::string digit = std::to_string(location);
        auto clock = uiClock::createClock(table.clockCallback(), 0, 0, "clockKey_" + digit, true);
        m_vClocks.push_back(clock ? &table.get("clockNode_" + digit).addChild(std::move(clock)) : nullptr);
    }
    stopAll();
}

void SeatClocks::StartTimerCount(int location, int seconds) const {
    if (uiClock* clock = at(location)) clock->resetClock(std::max(seconds, 0), uiGameCommon::kTurnClock);
}

void SeatClocks::showCountdown(int location, int seconds) const {
    uiClock* clock = at(location);
    if (clock && !clock->isCounting(uiGameCommon::kTurnClock)) clock->resetClock(std::max(seconds, 0), kPlainCountdown);
}

/// A hidden clock too: one that was started with no seconds has yet to report its end.
void SeatClocks::StopTimerCount(int location) const {
    if (uiClock* clock = at(location)) clock->resetClock(0);
}

void SeatClocks::stopAll() const {
    for (int location = 0; location < std::ssize(m_vClocks); ++location) StopTimerCount(location);
}

uiClock* SeatClocks::at(int location) const {
    return location >= 0 && location < std::ssize(m_vClocks) ? m_vClocks[location] : nullptr;
}

}  // namespace climbing
