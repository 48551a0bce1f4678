#include "framework/ui/jishiqi.h"

#include "engine/base/Immortal.h"

namespace {

constexpr char kStepKey[] = "countdown";
constexpr int kLastSecondOfMinute = 59;

/// Owns the forever timer, so that it can be removed like any other node, even from its own callback.
struct Offstage : engine::Node {};

}  // namespace

std::unique_ptr<jishiqi> jishiqi::create(Callback callback, int minutes, int seconds, TimerValue value) {
    auto timer = std::make_unique<jishiqi>();
    timer->initJishiqi(std::move(callback), minutes, seconds, std::move(value));
    return timer;
}

jishiqi& jishiqi::once(engine::Node& owner, int seconds, std::function<void()> done) {
    auto finish = [done = std::move(done)](jishiqi& timer, jishiqi_type type, const TimerValue&) {
        if (type != JISHIQI_END) return;
        timer.removeFromParent();
        done();
    };
    return owner.addChild(create(std::move(finish), 0, seconds));
}

jishiqi& jishiqi::createForverJishiqi(Callback callback, int minutes, int seconds, TimerValue value) {
    const bool isNew = !instance;
    if (isNew) instance = engine::immortal<Offstage>().add<jishiqi>();

    jishiqi& timer = *instance;
    timer.m_bForever = true;
    timer.m_pCallback = std::make_shared<Callback>(std::move(callback));
    if (isNew) {
        timer.resetTime(minutes, seconds, std::move(value));
    } else if (minutes != kKeepTime || seconds != kKeepTime) {
        timer.resetTime(minutes, seconds);
    }
    return timer;
}

void jishiqi::destroyInstance() {
    if (instance) instance->removeFromParent();
}

void jishiqi::initJishiqi(Callback callback, int minutes, int seconds, TimerValue value) {
    m_pCallback = std::make_shared<Callback>(std::move(callback));
    resetTime(minutes, seconds, std::move(value));
}

void jishiqi::resetTime(int minutes, int seconds, TimerValue value) {
    m_iFen = minutes;
    m_iMiao = seconds;
    m_value = std::move(value);
    schedule(kStepKey, 1, [this] { timeUpdate(); });
    pause();
    firstTimeUpdate();
}

bool jishiqi::isCounting() const {
    return isScheduled(kStepKey);
}

void jishiqi::timeUpdate() {
    if (m_iMiao > 0) {
        --m_iMiao;
    } else if (m_iFen > 0) {
        --m_iFen;
        m_iMiao = kLastSecondOfMinute;
    } else {
        if (!m_bForever) unschedule(kStepKey);  // first, so that the callback can start it again
        return report(JISHIQI_END);
    }
    report(JISHIQI_TICK);
}

void jishiqi::report(jishiqi_type type) {
    // Copies, as the callback may replace both.
    if (const auto callback = m_pCallback; callback && *callback) (*callback)(*this, type, TimerValue(m_value));
}
