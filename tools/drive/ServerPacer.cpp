/*
 * Decides how long a frame waits on the client's open sockets. Each message sent or received sets
 * two deadlines: until the first, a frame may wait for all the time that is left, and until the
 * second, for at most one real frame. Past both, only the caller's patience counts.
 */
#include "tools/drive/ServerPacer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <vector>

#include "runtime/net/NetManager.h"

namespace drive {
namespace {

using namespace std::chrono_literals;

constexpr auto kHoldForAnswer = 120ms;
constexpr auto kHoldForMore = 15ms;
constexpr std::chrono::nanoseconds kLongestSlowDown = 1s;
constexpr auto kShortestSlowDown = 80ms;
constexpr std::chrono::nanoseconds kRealFrame = 16'667us;

/// A server that holds back small writes sends its next one only when the last is acknowledged.
void acknowledgeAtOnce(int socket) {
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}

bool awaitBytes(const std::vector<int>& sockets, std::chrono::nanoseconds longest) {
    std::vector<pollfd> watched;
    for (int socket : sockets) {
        // Linux does not keep this option set for good, so it is renewed before every wait.
        acknowledgeAtOnce(socket);
        watched.push_back({socket, POLLIN, 0});
    }
    const timespec timeout{longest / 1s, (longest % 1s).count()};
    // Without an open socket there is nothing to wait for, and the answer is false at once. A
    // timeout or a failed call also gives false.
    return !watched.empty() && ::ppoll(watched.data(), watched.size(), &timeout, nullptr) > 0;
}

}  // namespace

bool ServerPacer::awaitServer(std::chrono::microseconds patience) {
    const NetEngine::NetManager& network = *NetEngine::NetManager::getInstance();
    if (m_iMessagesSent != network.messagesSent()) {
        m_iMessagesSent = network.messagesSent();
        expectMore(kHoldForAnswer, kLongestSlowDown);
    }
    if (!awaitBytes(network.openSockets(), std::max<Clock::duration>(patience, longestWait()))) return false;

    // A server that was slow with this message will be slow with the next.
    const auto now = Clock::now();
    const auto delay = now < m_slowUntil ? now - m_lastSpoken : 0ns;
    // If the server speaks 200 ms after the last word, frames stay slowed for 80 + 2 * 200 = 480
    // ms. From a delay of 460 ms on, the limit of 1 s applies.
    expectMore(kHoldForMore, std::min(kShortestSlowDown + 2 * delay, kLongestSlowDown));
    return true;
}

void ServerPacer::expectMore(Clock::duration hold, Clock::duration slowDown) {
    m_lastSpoken = Clock::now();
    m_heldUntil = m_lastSpoken + hold;
    m_slowUntil = m_lastSpoken + slowDown;
}

ServerPacer::Clock::duration ServerPacer::longestWait() const {
    const auto now = Clock::now();
    return std::max(m_heldUntil - now, std::min(m_slowUntil - now, kRealFrame));
}

}  // namespace drive
