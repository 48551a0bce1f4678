/*
 * Drives a proxy over real loopback sockets and checks what each end of a connection sees. The
 * fixture listens as the server, starts the proxy in front of it and hands out a connected pair of
 * Peer objects. The tests write at one end and read at the other, comparing bytes, arrival times
 * and the way a connection ends. Deadlines are measured on the proxy's own Clock, so the expected
 * delays, stalls and cuts are real elapsed time with some room left around them.
 */
#include <gmock/gmock.h>
#include <poll.h>

#include <thread>

#include "tools/proxy/Proxy.h"

using namespace std::chrono_literals;
using proxy::Clock;
using proxy::Cut;
using proxy::Milliseconds;
using proxy::Socket;

namespace {

/// What became of a connection, seen from one end.
enum class End { kOpen, kEnded, kReset };

/// One end of a connection, read and written by the test.
class Peer {
public:
    explicit Peer(Socket socket) : m_socket(std::move(socket)) {}

    /// Writes all of it, as the connection takes it.
    void send(std::string_view bytes) {
        // A write may take only part of the bytes, so the part taken is dropped from the front and
        // the rest is tried again. A write that takes nothing means the buffers are full; polling
        // for room then avoids spinning.
        while (!bytes.empty()) {
            const Socket::Moved moved = m_socket.write(bytes);
            ASSERT_TRUE(moved && *moved != Socket::kReset);
            bytes.remove_prefix(*moved);
            if (*moved == 0) await(POLLOUT, 100ms);
        }
    }

    /// Reads until that many bytes have come, or the time is up.
    std::string receive(std::size_t count, Milliseconds longest = 5s) {
        std::string bytes;
        const auto until = Clock::now() + longest;
        // The result can be shorter than count, on a timeout, an end or a reset, and also longer,
        // because a read takes up to 4096 bytes whatever is still wanted. Callers therefore
        // compare the whole string.
        while (bytes.size() < count && Clock::now() < until) {
            if (!await(POLLIN, std::chrono::duration_cast<Milliseconds>(until - Clock::now()))) break;
            char buffer[4096];
            const Socket::Moved moved = m_socket.read(buffer);
            if (!moved || *moved == Socket::kReset) break;
            // Being woken without bytes is not an arrival, so it touches neither the read count
            // nor the first arrival time.
            if (*moved == 0) continue;
            bytes.append(buffer, *moved);
            ++m_iReads;
            if (!m_firstArrival) m_firstArrival = Clock::now();
        }
        return bytes;
    }

    /// Whether the connection ends within that time, and how.
    End awaitEnd(Milliseconds longest) {
        const auto until = Clock::now() + longest;
        // Bytes still on their way are read and thrown away, since the end can only be seen after
        // them. Running out of time is the one way to report kOpen.
        while (await(POLLIN, std::chrono::duration_cast<Milliseconds>(until - Clock::now()))) {
            char buffer[4096];
            const Socket::Moved moved = m_socket.read(buffer);
            if (!moved) return End::kEnded;
            if (*moved == Socket::kReset) return End::kReset;
        }
        return End::kOpen;
    }

    std::size_t reads() const { return m_iReads; }
    std::optional<Clock::time_point> firstArrival() const { return m_firstArrival; }

private:
    bool await(short events, Milliseconds longest) {
        pollfd watched{.fd = m_socket.handle(), .events = events, .revents = 0};
        // A negative timeout would make poll wait forever, so a deadline already past is raised to
        // 0, which looks once and returns. Hang-ups and errors wake poll too, although only events
        // was asked for, and the read that follows tells which it was.
        return ::poll(&watched, 1, static_cast<int>(std::max(longest, Milliseconds(0)).count())) == 1;
    }

    Socket m_socket;
    // Counts only reads that brought bytes, so it shows in how many pieces the data arrived.
    std::size_t m_iReads = 0;
    std::optional<Clock::time_point> m_firstArrival;
};

/// A server on loopback and a proxy in front of it, on another loopback address.
class ThroughTheProxy : public testing::Test {
protected:
    void start(const proxy::Shape& shape, std::vector<proxy::Fault> faults = {}) {
        // Port 0 lets the system pick a free port. The listener has to exist before the proxy,
        // because its chosen port goes into the route.
        m_listener = Socket::listenOn({"127.0.0.1", 0});
        m_proxy.emplace(proxy::Proxy::Options{
            .routes = {{{"127.0.0.2", 0}, {"127.0.0.1", m_listener.localPort()}}}, .shape = shape, .faults = faults});
    }

    /// The client's end and the server's.
    std::pair<Peer, Peer> connect() {
        Socket client = Socket::dial({"127.0.0.2", m_proxy->port(0)});
        // The connection reaches the server only once the proxy has dialled it in turn, so the
        // listener is polled for up to 5 s before accepting.
        pollfd watched{.fd = m_listener.handle(), .events = POLLIN, .revents = 0};
        EXPECT_EQ(::poll(&watched, 1, 5000), 1) << "the proxy did not pass the connection on";
        std::optional<Socket> server = m_listener.accept();
        if (!server) throw std::runtime_error("no connection reached the server");
        return {Peer(std::move(client)), Peer(std::move(*server))};
    }

    Socket m_listener;
    // Declared after the listener, so it is destroyed first and the proxy never outlives the
    // server it forwards to.
    std::optional<proxy::Proxy> m_proxy;
};

// Repeats the letters a to w. Pieces of one to three bytes that were lost or swapped would shift
// the cycle of 23 and show up in the comparison.
std::string pattern(std::size_t size) {
    std::string bytes;
    for (std::size_t index = 0; index < size; ++index) bytes += static_cast<char>('a' + index % 23);
    return bytes;
}

TEST_F(ThroughTheProxy, BytesComeWholeInOrderLateAndInSmallPiecesBothWays) {
    constexpr std::size_t kSize = 300;
    const proxy::Flow slow{.delay = {150ms, 250ms}, .segment = {1, 3}, .gap = 1ms};
    start({.up = slow, .down = slow});
    auto [client, server] = connect();
    const std::string bytes = pattern(kSize);

    // The first pass goes up and the second down. Each Peer receives in just one of them, so its
    // read count and first arrival belong to that direction alone.
    for (auto [from, to] : {std::pair{&client, &server}, std::pair{&server, &client}}) {
        const auto sent = Clock::now();
        from->send(bytes);
        EXPECT_EQ(to->receive(kSize), bytes);
        ASSERT_TRUE(to->firstArrival());
        EXPECT_GE(*to->firstArrival() - sent, 150ms);
        // A reader that keeps up sees a piece or two at a time, where one write came in one piece.
        EXPECT_GE(to->reads(), kSize / 6);
    }
    EXPECT_EQ(m_proxy->connections(0), 1u);
}

TEST_F(ThroughTheProxy, AStallHoldsEverythingBackUntilItEnds) {
    // Only the down flow is given a stall. It runs from about 300 ms to 1300 ms after opening.
    start({.down = {.stallEvery = {300ms}, .stall = {1000ms}}});
    const auto opened = Clock::now();
    auto [client, server] = connect();
    server.send("a");
    EXPECT_EQ(client.receive(1), "a");
    // The first byte must beat the start of the stall, or the later checks would not show that the
    // stall began after a working spell.
    EXPECT_LT(*client.firstArrival() - opened, 300ms);

    std::this_thread::sleep_until(opened + 500ms);
    server.send("bc");
    // Waits from 500 ms to 1000 ms, wholly inside the stall. The next call waits up to 2000 ms and
    // so covers its end at about 1300 ms.
    EXPECT_EQ(client.receive(2, 500ms), "") << "came through the stall";
    EXPECT_EQ(client.receive(2, 1000ms), "bc");
    client.send("up");
    EXPECT_EQ(server.receive(2, 200ms), "up") << "the other way does not stall";
}

struct CutCase {
    const char* name;
    Cut cut;
    // True puts the cut in the proxy's fault list at a set age; false makes the test call cut()
    // itself.
    bool scheduled;
    End seen;
};

// GoogleTest finds this through argument-dependent lookup and prints the case by name instead of
// as raw bytes.
void PrintTo(const CutCase& cutCase, std::ostream* out) {
    *out << cutCase.name;
}

class CutConnections : public ThroughTheProxy, public testing::WithParamInterface<CutCase> {};

INSTANTIATE_TEST_SUITE_P(Cuts, CutConnections,
                         testing::Values(CutCase{"Reset", Cut::kReset, false, End::kReset},
                                         CutCase{"Close", Cut::kClose, false, End::kEnded},
                                         CutCase{"Mute", Cut::kMute, false, End::kOpen},
                                         CutCase{"MuteAtAnAge", Cut::kMute, true, End::kOpen}),
                         [](const auto& test) { return std::string(test.param.name); });

/// A reset or a close reaches both ends; a muted connection stays open, takes the client's writes and passes nothing
/// more either way, as a dead path on a phone network does.
TEST_P(CutConnections, ReachBothEndsOrNeither) {
    const CutCase& cutCase = GetParam();
    std::vector<proxy::Fault> faults;
    if (cutCase.scheduled) faults.push_back({cutCase.cut, 300ms});
    start({}, faults);
    auto [client, server] = connect();
    client.send("hello");
    EXPECT_EQ(server.receive(5), "hello");

    if (cutCase.scheduled) {
        // The fault is due at an age of 300 ms, and "hello" has already passed, so 400 ms more is
        // surely beyond it.
        std::this_thread::sleep_for(400ms);
    } else {
        m_proxy->cut(cutCase.cut);
    }
    if (cutCase.cut == Cut::kMute) {
        client.send(std::string(100'000, 'x'));
        server.send("late");
        EXPECT_EQ(client.receive(1, 500ms), "");
        // Ten milliseconds are enough here, because the 500 ms spent waiting on the client have
        // already given the server's side its chance.
        EXPECT_EQ(server.receive(1, 10ms), "");
    }
    EXPECT_EQ(client.awaitEnd(1s), cutCase.seen);
    EXPECT_EQ(server.awaitEnd(100ms), cutCase.seen);
}

TEST_F(ThroughTheProxy, AClientWhoseServerCannotBeReachedIsReset) {
    Socket gone = Socket::listenOn({"127.0.0.1", 0});
    const std::uint16_t port = gone.localPort();
    // Closing the listener leaves a port that was free a moment ago and that nothing listens on,
    // so the proxy's own dial is refused while the client's dial to the proxy still succeeds.
    gone.close();
    m_proxy.emplace(proxy::Proxy::Options{.routes = {{{"127.0.0.2", 0}, {"127.0.0.1", port}}}});
    Peer client(Socket::dial({"127.0.0.2", m_proxy->port(0)}));
    EXPECT_EQ(client.awaitEnd(2s), End::kReset);
}

}  // namespace
