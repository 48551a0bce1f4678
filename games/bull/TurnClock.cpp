#include "games/bull/TurnClock.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace DouNiu {
namespace {

/// The middle of the dial, which lies below that of its picture.
constexpr Vec2 kRingPlace{0, -4};

}  // namespace

TurnClock::TurnClock(Node& holder, jishiqi::Callback callback)
    : m_clock(holder.addChild(uiClock::createClock(std::move(callback), 0, 0, "clockKey", false))),
      m_ring(holder.add<RadialTimer>("res/TimeStep.png")) {
    m_ring.setName("clockRing");
    m_ring.setPosition(kRingPlace);
    m_ring.setReversed(true);
    m_ring.setVisible(false);
}

void TurnClock::StartTimerCount(int seconds, std::string name) const {
    m_clock.resetClock(seconds, std::move(name));
    ShowClock(seconds);
}

void TurnClock::StopTimerCount() const {
    if (m_clock.isVisible()) StartTimerCount(0, "");
}

void TurnClock::ShowClock(int seconds) const {
    m_ring.stopAllActions();
    m_ring.setVisible(seconds > 0);
    if (seconds > 0) m_ring.run(sequence(progressFromTo(static_cast<float>(seconds), 100, 0), hide()));
}

}  // namespace DouNiu
