/*
 * Puts the system's socket calls behind one owned descriptor and reduces their results to bytes
 * moved, nothing yet, or ended. Create comes before Connect on a client, and before Bind and
 * Accept on a server; transfers follow. The descriptor is non-blocking, so only Connect waits, for
 * the name lookup and in dial's poll.
 */
#include "runtime/net/BaseSock.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace NetEngine {
namespace {

constexpr int kConnectWaitMs = 3000;
constexpr int kSystemBufferSize = 65535;
constexpr int kBacklog = 1024;
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

sockaddr* generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

const sockaddr* generic(const sockaddr_in& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

// The lookup may give several addresses; the first is taken, and copied before freeaddrinfo
// releases the list. No service name is passed, so the port is filled in afterwards.
std::optional<sockaddr_in> resolve(const std::string& host, std::uint16_t port) {
    const addrinfo hints{.ai_family = AF_INET};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return std::nullopt;
    sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    address.sin_port = htons(port);
    return address;
}

// Must run straight after the system call, while errno is still that call's. Would-block and
// interrupted both count as 0 bytes, so the caller tries again later; other errors give nothing.
BaseSock::Transferred outcome(ssize_t result) {
    if (result >= 0) return static_cast<std::size_t>(result);
    if (errno == EAGAIN || errno == EINTR) return 0;
    return std::nullopt;
}

}  // namespace

// The swap hands this object's former descriptor to the other one, whose destructor closes it. For
// the move constructor this object is still empty, so the source ends up without a handle.
BaseSock& BaseSock::operator=(BaseSock&& other) noexcept {
    std::swap(m_iHandle, other.m_iHandle);
    std::swap(m_bUdp, other.m_bUdp);
    std::swap(m_bConnected, other.m_bConnected);
    return *this;
}

bool BaseSock::Create(bool udp) {
    Close();
    m_iHandle = socket(AF_INET, (udp ? SOCK_DGRAM : SOCK_STREAM) | kSocketFlags, 0);
    if (m_iHandle == kNoHandle) return false;
    m_bUdp = udp;
    m_bConnected = udp;
    return true;
}

void BaseSock::Close() {
    // The handle is cleared as it is closed, so a repeated Close cannot hit a number that the
    // system has since given to another file.
    if (m_iHandle != kNoHandle) close(std::exchange(m_iHandle, kNoHandle));
    m_bConnected = false;
}

bool BaseSock::Connect(const std::string& host, std::uint16_t port) {
    if (m_iHandle == kNoHandle) return false;
    // Port 0 is no server's, whatever the system would make of dialling it.
    const auto address = port == 0 ? std::nullopt : resolve(host, port);
    if (!address || !dial(*address)) {
        Close();
        return false;
    }
    setOption(SOL_SOCKET, SO_RCVBUF, kSystemBufferSize);
    setOption(SOL_SOCKET, SO_SNDBUF, kSystemBufferSize);
    markConnected();
    return true;
}

bool BaseSock::Bind(std::uint16_t port, Reach reach) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(port),
                              .sin_addr = {htonl(reach == Reach::kLoopback ? INADDR_LOOPBACK : INADDR_ANY)}};
    // Lets a fixed port be bound again while old connections on it linger in the system. For port
    // 0 the system picks one, which localPort then tells.
    if (port != 0) setOption(SOL_SOCKET, SO_REUSEADDR, 1);
    return bind(m_iHandle, generic(address), sizeof address) == 0 && (m_bUdp || listen(m_iHandle, kBacklog) == 0);
}

std::optional<BaseSock> BaseSock::Accept() {
    BaseSock peer;
    peer.m_iHandle = accept4(m_iHandle, nullptr, nullptr, kSocketFlags);
    if (peer.m_iHandle == kNoHandle) return std::nullopt;
    peer.markConnected();
    return peer;
}

BaseSock::Transferred BaseSock::Send(std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const Transferred step = outcome(send(m_iHandle, &bytes[written], bytes.size() - written, MSG_NOSIGNAL));
        if (!step) return std::nullopt;
        // The system takes no more for now. If it took 600 of 1000 bytes, 600 is returned and the
        // caller must keep the other 400.
        if (*step == 0) break;
        written += *step;
    }
    return written;
}

BaseSock::Transferred BaseSock::Recv(std::span<char> buffer) {
    const ssize_t result = recv(m_iHandle, buffer.data(), buffer.size(), 0);
    // On a stream, 0 bytes means that the peer has finished sending; a datagram may simply be
    // empty.
    if (result == 0 && !m_bUdp) return std::nullopt;
    return outcome(result);
}

BaseSock::Transferred BaseSock::SendTo(std::string_view bytes, const sockaddr_in& receiver) {
    return outcome(sendto(m_iHandle, bytes.data(), bytes.size(), MSG_NOSIGNAL, generic(receiver), sizeof receiver));
}

BaseSock::Transferred BaseSock::RecvFrom(std::span<char> buffer, sockaddr_in& sender) {
    socklen_t size = sizeof sender;
    return outcome(recvfrom(m_iHandle, buffer.data(), buffer.size(), 0, generic(sender), &size));
}

std::optional<Endpoint> BaseSock::GetPeerName() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (getpeername(m_iHandle, generic(address), &size) != 0) return std::nullopt;
    char host[INET_ADDRSTRLEN];
    return Endpoint{inet_ntop(AF_INET, &address.sin_addr, host, sizeof host), ntohs(address.sin_port)};
}

std::uint16_t BaseSock::localPort() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    return getsockname(m_iHandle, generic(address), &size) == 0 ? ntohs(address.sin_port) : 0;
}

bool BaseSock::dial(const sockaddr_in& address) {
    if (connect(m_iHandle, generic(address), sizeof address) == 0) return true;
    if (errno != EINPROGRESS) return false;

    // The socket turns writable when the attempt ends, whether it succeeded or not, so SO_ERROR
    // has to tell which. A timeout makes poll return 0 and counts as a failure.
    pollfd writable{.fd = m_iHandle, .events = POLLOUT};
    if (poll(&writable, 1, kConnectWaitMs) != 1) return false;
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(m_iHandle, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

void BaseSock::setOption(int level, int option, int value) {
    setsockopt(m_iHandle, level, option, &value, sizeof value);
}

void BaseSock::markConnected() {
    // Frames are small and someone waits for each: none should sit in the system until the last is acknowledged.
    if (!m_bUdp) setOption(IPPROTO_TCP, TCP_NODELAY, 1);
    m_bConnected = true;
}

}  // namespace NetEngine
