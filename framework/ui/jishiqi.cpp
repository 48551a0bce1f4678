#include "framework/ui/jishiqi.h"

namespace {

constexpr char kStepKey[] = "countdown";
constexpr int kLastSecondOfMinute = 59;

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

void jishiqi::initJishiqi(Callback callback, int minutes, int seconds, TimerValue value) {
    m_callback = std::move(callback);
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

void jishiqi::timeUpdate() {
    if (m_iMiao > 0) {
        --m_iMiao;
    } else if (m_iFen > 0) {
        --m_iFen;
        m_iMiao = kLastSecondOfMinute;
    } else {
        unschedule(kStepKey);  // first, so that the callback can start it again
        return report(JISHIQI_END);
    }
    report(JISHIQI_TICK);
}

void jishiqi::report(jishiqi_type type) {
    if (m_callback) m_callback(*this, type, TimerValue(m_value));
}
