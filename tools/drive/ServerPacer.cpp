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

constexpr auto kTimeToAnswer = 120ms;
constexpr auto kTimeToGoOn = 15ms;

/// A server that holds back small writes sends its next one only when the last is acknowledged.
void acknowledgeAtOnce(int socket) {
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}

}  // namespace

void ServerPacer::awaitServer(std::chrono::microseconds patience) {
    const auto now = std::chrono::steady_clock::now;
    const NetEngine::NetManager& network = *NetEngine::NetManager::getInstance();
    if (m_iMessagesSent != network.messagesSent()) {
        m_iMessagesSent = network.messagesSent();
        m_attentiveUntil = now() + kTimeToAnswer;
    }

    std::vector<pollfd> sockets;
    for (int socket : network.openSockets()) {
        acknowledgeAtOnce(socket);
        sockets.push_back({socket, POLLIN, 0});
    }
    if (sockets.empty()) return;

    const timespec timeout{0, std::max<std::chrono::nanoseconds>(patience, m_attentiveUntil - now()).count()};
    if (::ppoll(sockets.data(), sockets.size(), &timeout, nullptr) > 0) m_attentiveUntil = now() + kTimeToGoOn;
}

}  // namespace drive
