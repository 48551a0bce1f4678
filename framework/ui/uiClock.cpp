/*
 * Shows a countdown on a dial and can sound an alarm near its end. createClock makes the timer a
 * child node, and the timer reports to inlineCallback, which hands the report to the owner's
 * callback before it updates the digits, warns or hides the clock. resetClock puts an alarm dial
 * back to rest and restarts the same timer. The dial, the digits and the timer belong to the node
 * tree, and the clock keeps plain pointers to them.
 */
#include "framework/ui/uiClock.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "framework/ui/uiRoot.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/util/GetFormatString.h"
#include "runtime/util/musicUtils.h"

namespace {

constexpr char kAlarmSheet[] = "clock.plist";
constexpr char kAlarmAtRest[] = "clock_0.png";
constexpr char kAlarmFont[] = "fonts/number_7.fnt";
constexpr char kPlainDial[] = "res/TimeStepBg.png";
constexpr char kPlainFont[] = "fonts/clockNum_0.fnt";

constexpr int kShakeTag = 1110;
constexpr float kShakeFrameSeconds = 0.01f;
constexpr engine::Vec2 kDigitsOffset{0, -4};
constexpr int kSecondsPerMinute = 60;

}  // namespace

std::unique_ptr<uiClock> uiClock::createClock(jishiqi::Callback callback, int minutes, int seconds, TimerValue value,
                                              bool playAction) {
    if (playAction) engine::SpriteFrameCache::shared().addSheet(kAlarmSheet);
    engine::SpriteFrame picture = engine::loadImage(playAction ? kAlarmAtRest : kPlainDial);
    // A missing plain dial is let through: the clock is still built and counts.
    if (playAction && !picture) return nullptr;

    auto clock = std::make_unique<uiClock>();
    clock->m_callback = std::move(callback);
    clock->m_bPlayAction = playAction;
    clock->m_strClockFntName = playAction ? kAlarmFont : kPlainFont;

    auto& dial = clock->add<engine::Sprite>(std::move(picture));
    dial.setName("clockDial");
    clock->m_pDial = &dial;

    auto& digits =
        dial.add<engine::BitmapLabel>(std::to_string(minutes * kSecondsPerMinute + seconds), clock->m_strClockFntName);
    digits.setName("clockDigits");
    digits.setPosition(dial.size().centre() + kDigitsOffset);
    clock->m_pDigits = &digits;

    // The bound pointer stays good because the timer is the clock's own child.
    auto onTimer = std::bind_front(&uiClock::inlineCallback, clock.get());
    clock->m_pTimer = &clock->addChild(jishiqi::create(onTimer, minutes, seconds, std::move(value)));
    clock->m_pTimer->resume();
    return clock;
}

void uiClock::resetClock(int totalSeconds, TimerValue value) {
    // 90 becomes 1 minute and 30 seconds.
    resetClock(totalSeconds / kSecondsPerMinute, totalSeconds % kSecondsPerMinute, std::move(value));
}

void uiClock::resetClock(int minutes, int seconds, TimerValue value) {
    showSeconds(seconds);
    if (m_bPlayAction) clearRender();
    m_pTimer->resetTime(minutes, seconds, std::move(value));
    m_pTimer->resume();
    // Hiding comes after the timer has been resumed and does not pause it, which is how a clock
    // set to zero can still report its end.
    setVisible(minutes != 0 || seconds != 0);
}

void uiClock::clearRender() {
    m_pDial->stopActions(kShakeTag);
    if (auto atRest = engine::SpriteFrameCache::shared().find(kAlarmAtRest)) m_pDial->setFrame(std::move(atRest));
}

void uiClock::inlineCallback(jishiqi& timer, jishiqi_type type, const TimerValue& value) {
    if (m_callback) m_callback(timer, type, value);
    // Read after the owner's callback, so a restart made there counts. While minutes remain, the
    // digits and the warning are left alone.
    if (timer.getFen() != 0) return;

    const int seconds = timer.getMiao();
    if (type == JISHIQI_START && seconds == 0) setVisible(false);
    if (type != JISHIQI_TICK) return;

    if (m_bPlayAction && seconds <= m_iWaringTime) warn();
    showSeconds(seconds);
}

void uiClock::showSeconds(int seconds) {
    // Set each time, so that a font chosen through setClockFntName shows with the next number.
    m_pDigits->setFont(m_strClockFntName);
    m_pDigits->setText(GetFormatString("%02d", std::max(seconds, 0)));
}

void uiClock::warn() {
    // Called on each tick of the last seconds; the tag keeps a second shake from starting over the
    // first. Without frames the sound still plays.
    if (!m_pDial->hasAction(kShakeTag)) {
        auto shake = uiRoot::getAnimationFromPlistItem("clock_", "%d.png", 0, kShakeFrameSeconds);
        if (shake) m_pDial->run(engine::repeatForever(std::move(*shake)), kShakeTag);
    }
    SysFunc::SaveStringData(stored::kEffectVolume, SysFunc::LoadStringData(stored::kEffectVolume));
    musicUtils::PlayEffect(m_strEffectName);
}
