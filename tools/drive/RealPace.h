#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace drive {

/// Holds each frame of 1/60 s until real time has caught up with it, so that the client's clock keeps the world's, as
/// it must behind a slow path whose stalls are counted in seconds. A frame that comes late is not waited for.
class RealPace {
public:
    void holdFrame();

private:
    using Clock = std::chrono::steady_clock;

    std::optional<Clock::time_point> m_start;
    std::uint64_t m_iFrames = 0;
};

}  // namespace drive
