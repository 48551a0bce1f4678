/*
 * Gives the process one millisecond reading, from the clock set with useClock or else from the
 * steady system clock plus a fixed offset. The set clock is not owned and must outlive its use.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace engine {
namespace {

/// With HALL_CLOCK=wrap the system's clock wraps this long after its first reading, as a phone's may at any time.
constexpr std::uint32_t kWrapAfterMs = 2000;

const Clock* g_pClock = nullptr;

std::uint32_t systemMilliseconds() {
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count());
}

std::uint32_t systemOffset() {
    static const std::uint32_t offset = [] {
        const char* mode = std::getenv("HALL_CLOCK");
        // The unsigned arithmetic wraps on purpose: adding this offset to the first reading gives
        // about 4294965296, which is 2000 short of 2^32.
        return mode && std::string_view(mode) == "wrap" ? std::uint32_t{0} - kWrapAfterMs - systemMilliseconds() : 0;
    }();
    return offset;
}

}  // namespace

std::uint32_t VirtualClock::milliseconds() const {
    // Nanoseconds are summed and cut to milliseconds only here, so small steps keep their
    // fractions: three of 1/60 s read as 50, not 48.
    return m_dwFirstReading + static_cast<std::uint32_t>(m_nanoseconds / 1'000'000);
}

void VirtualClock::advance(double seconds) {
    m_nanoseconds += static_cast<std::uint64_t>(std::llround(seconds * 1e9));
}

void useClock(const Clock* clock) {
    g_pClock = clock;
}

std::uint32_t tickCount() {
    if (g_pClock) return g_pClock->milliseconds();
    return systemMilliseconds() + systemOffset();
}

std::chrono::microseconds threadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) +
           std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::nanoseconds(now.tv_nsec));
}

}  // namespace engine
