#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {

const Clock* g_pClock = nullptr;

}  // namespace

std::uint32_t VirtualClock::milliseconds() const {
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
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count());
}

}  // namespace engine
