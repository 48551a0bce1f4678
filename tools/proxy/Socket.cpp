#include "tools/proxy/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace proxy {
namespace {

constexpr int kBacklog = 64;

[[noreturn]] void fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

sockaddr_in toAddress(const Endpoint& endpoint) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(endpoint.port);
    if (::inet_pton(AF_INET, endpoint.host.c_str(), &address.sin_addr) != 1) {
        errno = EINVAL;
        fail(endpoint.host + " is not an IPv4 address");
    }
    return address;
}

std::string describe(const Endpoint& endpoint) {
    return endpoint.host + ':' + std::to_string(endpoint.port);
}

Socket openSocket() {
    Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.isOpen()) fail("socket");
    return socket;
}

void setOption(int handle, int level, int option, int value) {
    ::setsockopt(handle, level, option, &value, sizeof value);
}

/// Each small write leaves at once, as its own segment.
void sendAtOnce(int handle) {
    setOption(handle, IPPROTO_TCP, TCP_NODELAY, 1);
}

Socket::Moved moved(ssize_t count) {
    if (count > 0) return static_cast<std::size_t>(count);
    if (count == 0) return std::nullopt;
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return 0;
    if (errno == ECONNRESET || errno == EPIPE) return Socket::kReset;
    return std::nullopt;
}

}  // namespace

Socket& Socket::operator=(Socket&& other) noexcept {
    if (this != &other) {
        close();
        m_iHandle = other.release();
    }
    return *this;
}

Socket Socket::listenOn(const Endpoint& endpoint) {
    Socket socket = openSocket();
    setOption(socket.handle(), SOL_SOCKET, SO_REUSEADDR, 1);
    const sockaddr_in address = toAddress(endpoint);
    if (::bind(socket.handle(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket.handle(), kBacklog) != 0) {
        fail("cannot listen on " + describe(endpoint));
    }
    return socket;
}

Socket Socket::dial(const Endpoint& endpoint) {
    Socket socket = openSocket();
    sendAtOnce(socket.handle());
    const sockaddr_in address = toAddress(endpoint);
    if (::connect(socket.handle(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
        errno != EINPROGRESS) {
        fail("cannot dial " + describe(endpoint));
    }
    return socket;
}

std::optional<Socket> Socket::accept() {
    const int handle = ::accept4(m_iHandle, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (handle < 0) return std::nullopt;
    sendAtOnce(handle);
    return Socket(handle);
}

std::optional<bool> Socket::dialled() {
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(m_iHandle, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return false;
    if (error != 0) return false;
    sockaddr_in peer{};
    length = sizeof peer;
    if (::getpeername(m_iHandle, reinterpret_cast<sockaddr*>(&peer), &length) == 0) return true;
    return std::nullopt;
}

Socket::Moved Socket::read(std::span<char> buffer) {
    return moved(::recv(m_iHandle, buffer.data(), buffer.size(), 0));
}

Socket::Moved Socket::write(std::string_view bytes) {
    return moved(::send(m_iHandle, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

void Socket::shutDown() {
    ::shutdown(m_iHandle, SHUT_WR);
}

void Socket::close() {
    if (m_iHandle >= 0) ::close(release());
}

void Socket::reset() {
    if (m_iHandle < 0) return;
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(m_iHandle, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    close();
}

std::uint16_t Socket::localPort() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(m_iHandle, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

}  // namespace proxy
