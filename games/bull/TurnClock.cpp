/*
 * Runs the table's clock and the ring around it together, so that both start from the same number
 * of seconds and a restart replaces what was running.
 */
#include "games/bull/TurnClock.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace DouNiu {
namespace {

/// The middle of the dial, which lies below that of its picture.
constexpr Vec2 kRingPlace{0, -4};

}  // namespace

TurnClock::TurnClock(Node& holder, jishiqi::Callback callback)
    : m_pClock(&holder.addChild(uiClock::createClock(std::move(callback), 0, 0, "clockKey", false))),
      m_pClockRing(&holder.add<RadialTimer>("res/TimeStep.png")) {
    m_pClockRing->setName("clockRing");
    m_pClockRing->setPosition(kRingPlace);
    m_pClockRing->setReversed(true);
    m_pClockRing->setVisible(false);
}

void TurnClock::StartTimerCount(int seconds, std::string name) const {
    m_pClock->resetClock(seconds, std::move(name));
    ShowClock(seconds);
}

void TurnClock::StopTimerCount() const {
    // Stopping is a restart at 0 with an empty name; a hidden clock is left alone.
    if (m_pClock->isVisible()) StartTimerCount(0, "");
}

void TurnClock::ShowClock(int seconds) const {
    // Otherwise the hide() of an earlier run would take the new ring away.
    m_pClockRing->stopAllActions();
    m_pClockRing->setVisible(seconds > 0);
    if (seconds > 0) m_pClockRing->run(sequence(progressFromTo(static_cast<float>(seconds), 100, 0), hide()));
}

}  // namespace DouNiu
