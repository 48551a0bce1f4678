#include "tools/practice/core/Schedule.h"

#include <ctime>
#include <utility>

#include "engine/base/Clock.h"

namespace practice {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

}  // namespace

Schedule::Schedule(std::int64_t startTime) : m_iStartTime(startTime), m_dwLastTick(engine::tickCount()) {}

std::int64_t Schedule::seconds() const {
    return m_iStartTime + m_iElapsedMs / 1000;
}

std::int64_t Schedule::today() const {
    return seconds() / kSecondsPerDay;
}

std::string Schedule::timeText() const {
    const std::time_t now = seconds();
    std::tm parts{};
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", gmtime_r(&now, &parts))};
}

void Schedule::skipDays(int days) {
    m_iStartTime += days * kSecondsPerDay;
}

void Schedule::advance() {
    const std::uint32_t tick = engine::tickCount();
    m_iElapsedMs += tick - std::exchange(m_dwLastTick, tick);
    while (!m_calls.empty() && m_calls.begin()->first.first <= m_iElapsedMs) {
        m_calls.extract(m_calls.begin()).mapped()();
    }
}

std::optional<std::int64_t> Schedule::millisecondsToNextCall() const {
    if (m_calls.empty()) return std::nullopt;
    return m_calls.begin()->first.first - m_iElapsedMs;
}

void Timer::start(std::int64_t milliseconds, std::function<void()> call) {
    stop();
    m_slot = {m_schedule.m_iElapsedMs + milliseconds, ++m_schedule.m_lastSerial};
    m_schedule.m_calls.emplace(m_slot, std::move(call));
}

void Timer::stop() {
    m_schedule.m_calls.erase(m_slot);
    m_heldCall = nullptr;
}

void Timer::pause() {
    if (!running()) return;
    m_iHeldMs = remainingMs();
    m_heldCall = std::move(m_schedule.m_calls.extract(m_slot).mapped());
}

void Timer::resume() {
    if (m_heldCall) start(m_iHeldMs, std::move(m_heldCall));
}

}  // namespace practice
