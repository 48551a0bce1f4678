/*
 * Sleeps until each frame's deadline, counted from the first frame's start, so that oversleeping
 * does not add up.
 */
#include "tools/drive/RealPace.h"

#include <thread>

namespace drive {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::nanoseconds kFrame = 16'666'667ns;

}  // namespace

void RealPace::holdFrame() {
    if (!m_start) m_start = Clock::now();
    std::this_thread::sleep_until(*m_start + ++m_iFrames * kFrame);
}

}  // namespace drive
