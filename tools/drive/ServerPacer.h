#pragma once

#include <chrono>
#include <cstdint>

namespace drive {

/// Virtual time would race past a server that lives in real time. Whenever either side has spoken, this first holds
/// the next frame back, and then slows the frames to real time for as long as more is likely to come. A frame goes
/// ahead the moment that something arrives.
class ServerPacer {
public:
    /// Waits for the server to speak, for `patience` at least, and says whether it did.
    bool awaitServer(std::chrono::microseconds patience);

private:
    using Clock = std::chrono::steady_clock;

    void expectMore(Clock::duration hold, Clock::duration slowDown);
    Clock::duration longestWait() const;

    std::uint64_t m_iMessagesSent = 0;
    Clock::time_point m_lastSpoken;
    Clock::time_point m_heldUntil;
    Clock::time_point m_slowUntil;
};

}  // namespace drive
