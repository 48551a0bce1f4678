#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace practice {

/// The server's time: its date, and the calls that are due later. It follows the process's clock, but moves only
/// when the server is polled.
class Schedule {
public:
    /// `startTime` is the local date and time at this moment, in seconds since 1970.
    explicit Schedule(std::int64_t startTime);

    /// Days since 1970.
    std::int64_t today() const;
    /// Such as "2024-05-20 12:00".
    std::string timeText() const;
    /// Moves the date and leaves the timers as they are.
    void skipDays(int days);

    /// Catches up with the clock and makes the calls that have come due, earliest first.
    void advance();
    std::optional<std::int64_t> millisecondsToNextCall() const;

private:
    friend class Timer;
    /// When a call is due, and a serial number that orders those due together.
    using Slot = std::pair<std::int64_t, std::uint64_t>;

    std::int64_t seconds() const;

    std::int64_t m_iStartTime;
    std::int64_t m_iElapsedMs = 0;
    std::uint32_t m_dwLastTick;
    std::uint64_t m_lastSerial = 0;
    std::map<Slot, std::function<void()>> m_calls;
};

/// At most one pending call, which ends with the timer. The call may restart or destroy its timer.
class Timer {
public:
    explicit Timer(Schedule& schedule) : m_schedule(schedule) {}
    ~Timer() { stop(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Takes the place of the pending call.
    void start(std::int64_t milliseconds, std::function<void()> call);
    void stop();

    /// Holds the pending call back, with the time that it still has, until `resume`.
    void pause();
    void resume();

    bool running() const { return m_schedule.m_calls.contains(m_slot); }
    std::int64_t remainingMs() const { return running() ? m_slot.first - m_schedule.m_iElapsedMs : 0; }

private:
    Schedule& m_schedule;
    Schedule::Slot m_slot;
    std::function<void()> m_heldCall;
    std::int64_t m_iHeldMs = 0;
};

}  // namespace practice
