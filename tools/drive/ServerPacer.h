#pragma once

#include <chrono>
#include <cstdint>

namespace drive {

/// Virtual time would race past a server that lives in real time. This holds the next frame back while an answer is
/// likely to be on its way, and lets it go the moment that something arrives.
class ServerPacer {
public:
    /// Waits for the server to speak: for `patience`, and longer just after either side has spoken.
    void awaitServer(std::chrono::microseconds patience);

private:
    std::uint64_t m_iMessagesSent = 0;
    std::chrono::steady_clock::time_point m_attentiveUntil;
};

}  // namespace drive
