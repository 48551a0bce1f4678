#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// A source of monotonic time. Readings are 32 bits wide and wrap after 49 days: only the unsigned difference of
/// two readings means anything.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint32_t milliseconds() const = 0;
};

/// A clock that moves only when told to, for running headless.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::uint32_t firstReading = 0) : m_dwFirstReading(firstReading) {}

    std::uint32_t milliseconds() const override;
    void advance(double seconds);

private:
    std::uint32_t m_dwFirstReading;
    std::uint64_t m_nanoseconds = 0;
};

/// Makes `clock` the time of the whole process; null goes back to the system's monotonic clock.
void useClock(const Clock* clock);

/// The current reading of the process's clock, in milliseconds. With HALL_CLOCK=wrap in the environment, the system's
/// clock starts two seconds before its readings wrap.
std::uint32_t tickCount();

/// The processor time that the calling thread has used, for measuring work rather than waiting.
std::chrono::microseconds threadCpuTime();

}  // namespace engine
