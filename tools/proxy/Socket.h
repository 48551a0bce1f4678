#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "runtime/net/BaseSock.h"

namespace proxy {

using NetEngine::Endpoint;

/// Owns one non-blocking IPv4 TCP socket, for the proxy's own loop. Unlike the client's sockets it binds to any
/// address, dials without waiting, and can end a connection with a reset.
class Socket {
public:
    /// How much a transfer moved: 0 when it would have had to wait, nothing when the connection has ended, and
    /// `kReset` when the other side reset it.
    using Moved = std::optional<std::size_t>;
    static constexpr std::size_t kReset = SIZE_MAX;

    Socket() = default;
    explicit Socket(int handle) : m_iHandle(handle) {}
    Socket(Socket&& other) noexcept : m_iHandle(other.release()) {}
    Socket& operator=(Socket&& other) noexcept;
    ~Socket() { close(); }

    /// Throws std::system_error when the address cannot be had.
    static Socket listenOn(const Endpoint& address);
    /// Starts a connection; it is made once the socket can be written. Throws std::system_error.
    static Socket dial(const Endpoint& address);

    std::optional<Socket> accept();
    /// Whether a connection that `dial` started has been made; nothing while it is under way.
    std::optional<bool> dialled();

    Moved read(std::span<char> buffer);
    Moved write(std::string_view bytes);

    /// No more bytes will be written: the other side reads the end.
    void shutDown();
    /// Closes with a FIN.
    void close();
    /// Closes with a RST, so that the other side's next transfer fails.
    void reset();

    int handle() const { return m_iHandle; }
    bool isOpen() const { return m_iHandle >= 0; }
    std::uint16_t localPort() const;

private:
    int release() { return std::exchange(m_iHandle, -1); }

    int m_iHandle = -1;
};

}  // namespace proxy
