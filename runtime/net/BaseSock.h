#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct sockaddr_in;

namespace NetEngine {

struct Endpoint {
    std::string host;
    std::uint16_t port = 0;
};

/// Owns one non-blocking IPv4 socket. A transfer gives the number of bytes moved, which is 0 when it would have
/// had to wait, or nothing when the connection has ended.
class BaseSock {
public:
    enum class Reach { kAnyAddress, kLoopback };
    using Transferred = std::optional<std::size_t>;

    BaseSock() = default;
    BaseSock(BaseSock&& other) noexcept { *this = std::move(other); }
    BaseSock& operator=(BaseSock&& other) noexcept;
    ~BaseSock() { Close(); }

    /// A UDP socket counts as connected at once.
    bool Create(bool udp = false);
    void Close();

    /// Blocks for the name's resolution and at most three seconds more. A failure closes the socket.
    bool Connect(const std::string& host, std::uint16_t port);

    /// Binds to the port, 0 for any free one; a TCP socket then listens.
    bool Bind(std::uint16_t port, Reach reach = Reach::kAnyAddress);
    /// The next waiting connection, if there is one.
    std::optional<BaseSock> Accept();

    /// Writes as much as the system takes.
    Transferred Send(std::string_view bytes);
    Transferred Recv(std::span<char> buffer);
    Transferred SendTo(std::string_view bytes, const sockaddr_in& receiver);
    Transferred RecvFrom(std::span<char> buffer, sockaddr_in& sender);

    bool isConnected() const { return m_bConnected; }
    bool isUDP() const { return m_bUdp; }
    int GetHandle() const { return m_iHandle; }
    std::optional<Endpoint> GetPeerName() const;
    std::uint16_t localPort() const;

private:
    static constexpr int kNoHandle = -1;

    bool dial(const sockaddr_in& address);
    void setOption(int level, int option, int value);
    void markConnected();

    int m_iHandle = kNoHandle;
    bool m_bUdp = false;
    bool m_bConnected = false;
};

}  // namespace NetEngine
