/*
 * Drives the connection manager against a scripted server on the same machine, with the fixture
 * itself as the sink for its callbacks. Callbacks are written as text into events, and tick runs
 * one update and hands back what was heard during it. Time moves only when a test advances the
 * virtual clock or passes seconds to the update. Most tests begin with open, which connects, lets
 * the client speak first and then forgets the connect event. Hooks let a test act from inside a
 * packet or a drop.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "runtime/net/NetManager.h"
#include "tests/support/ScriptedServer.h"

using namespace NetEngine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class NetManagerTest : public testing::Test, public INetManagerCallback {
protected:
    NetManagerTest() {
        engine::useClock(&clock);
        // Only the latest log line is kept, so a test reads it right after the step that should
        // have written it.
        engine::redirectLog([this](std::string_view line) { logged = line; });
    }
    ~NetManagerTest() override {
        engine::useClock(nullptr);
        engine::redirectLog({});
    }

    void OnConnect(int id) override { events.push_back(fmt::format("connect {}", id)); }
    void OnReconnected(int id) override { events.push_back(fmt::format("reconnect {}", id)); }
    void OnDisconnect(int id) override {
        events.push_back(fmt::format("disconnect {}", id));
        // The hook is cleared before it runs, so it fires once. A dial that fails inside it
        // reports another disconnect, which would otherwise call the hook without end.
        if (onDisconnect) std::exchange(onDisconnect, nullptr)();
    }
    void OnPacket(int, std::uint16_t main, std::uint16_t sub, Payload payload) override {
        // The hook runs before the payload is read, so the payload must stay readable even if the
        // hook closes or replaces the connection.
        if (onPacket) onPacket();
        events.push_back(fmt::format("{}/{} {}", main, sub, payload.bytes()));
    }

    bool dial(int id) { return net.connectServer({ScriptedServer::kHost, server.port()}, id, this); }

    /// Connects and says a first word, after which the server can speak.
    void open(int id = SOCKET_GAME) {
        ASSERT_TRUE(dial(id));
        net.Send(id, 1, 2, "hello");
        ASSERT_THAT(server.take(), ElementsAre(WireMessage{1, 2, "hello"}));
        // Leaves out the connect event. It also matters when open runs inside a packet hook, where
        // the packet is noted only afterwards and so survives the clearing.
        events.clear();
    }

    std::vector<std::string> tick(float seconds = 0) {
        // The clock and the frame time move together here; a test that must tell them apart
        // advances the clock by itself.
        clock.advance(seconds);
        net.OnUpdate(seconds);
        return std::exchange(events, {});
    }

    engine::VirtualClock clock{0xFFFF'F000};  // wraps during the timed tests
    ScriptedServer server;
    NetManager net;
    std::vector<std::string> events;
    std::string logged;
    std::function<void()> onPacket;
    std::function<void()> onDisconnect;
};

TEST_F(NetManagerTest, AFrameIsHandedOverInTheTickThatCompletesIt) {
    open();
    // Each tick comes before the next byte is sent, so the last one in the loop still sees a frame
    // that lacks one byte.
    for (const char byte : server.frame(2, 103, "slowly")) {
        ASSERT_THAT(tick(), IsEmpty());
        server.sendBytes({&byte, 1});
    }
    EXPECT_THAT(tick(), ElementsAre("2/103 slowly"));

    for (const std::uint16_t sub : {1, 2, 3}) server.send(100, sub, "x");
    EXPECT_THAT(tick(), ElementsAre("100/1 x", "100/2 x", "100/3 x"));

    // With its 8-byte header this frame has 8200 bytes, more than one read takes, so it needs a
    // second tick.
    const std::string largest(8192, 'y');
    server.send(100, 4, largest);
    EXPECT_THAT(tick(), IsEmpty()) << "one tick reads one chunk";
    EXPECT_THAT(tick(), ElementsAre("100/4 " + largest));
}

TEST_F(NetManagerTest, AMalformedFrameBreaksTheConnectionAfterTheFramesBeforeIt) {
    // The damage is written over the second frame without changing its length. Offset 2 holds the
    // frame size, low byte first: 09 20 is 0x2009 or 8201, one above the largest frame of 8192 +
    // 8, and 7 is one below a bare header.
    const struct {
        std::size_t offset;
        std::string bytes;
        std::string_view logged;
    } damages[] = {
        {0, "\x67", "数据包版本错误"}, {2, "\x09\x20", "数据包太大"},           {2, {7, 0}, "数据包太小"},
        {2, {0, 0}, "数据包太小"},     {4, "\xAA\x55\xAA", "数据包效验码错误"},
    };
    for (const auto& damage : damages) {
        open();
        // The three frames are built in the order they are sent, as the codec's state runs on from
        // one to the next.
        std::string stream = server.frame(100, 1, "good");
        stream += server.frame(100, 2, "bad").replace(damage.offset, damage.bytes.size(), damage.bytes);
        stream += server.frame(100, 3, "late");
        server.sendBytes(stream);

        EXPECT_THAT(tick(), ElementsAre("100/1 good", "disconnect 2"));
        EXPECT_EQ(logged, damage.logged);
        EXPECT_FALSE(server.connected());
        // The late frame was lost with the connection, and the drop is not reported twice.
        EXPECT_THAT(tick(), IsEmpty());
    }
}

TEST_F(NetManagerTest, APeerThatStopsReadingAndResumesLosesNothing) {
    open();
    std::vector<WireMessage> sent;
    for (std::uint16_t sub = 0; sub < 120; ++sub) {
        // Length and fill byte differ from message to message, so a lost, repeated or swapped one
        // shows. Together they come to 973,980 bytes.
        sent.push_back({100, sub, std::string(8176 - sub, static_cast<char>(sub))});
        net.Send(SOCKET_GAME, 100, sub, sent.back().payload);
    }

    std::vector<WireMessage> received = server.take();
    ASSERT_LT(received.size(), sent.size()) << "the system took it all, so nothing had to be kept";
    // Each round lets the client write more of what it kept and the server read it. The limit of
    // 20,000 rounds ends the test if the flow stalls.
    for (int round = 0; round < 20'000 && received.size() < sent.size(); ++round) {
        ASSERT_THAT(tick(), IsEmpty());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::ranges::move(server.take(), std::back_inserter(received));
    }
    EXPECT_TRUE(received == sent);
}

TEST_F(NetManagerTest, APeerThatNeverReadsIsGivenUp) {
    open();
    // These are about 3.27 million bytes, beyond what is kept for a slow peer, while the 0.97
    // million of the test before must be kept.
    for (int count = 0; count < 400; ++count) net.Send(SOCKET_GAME, 100, 1, std::string(8176, 'x'));
    EXPECT_THAT(tick(), ElementsAre("disconnect 2"));
}

/// However a write finds that the peer has gone, its sink hears of it once, from the next poll, as of any drop.
TEST_F(NetManagerTest, AWriteThatFindsThePeerGoneIsReportedByTheNextPoll) {
    const auto request = [this](int id, std::size_t size = 5) { net.Send(id, 100, 1, std::string(size, 'r')); };
    const struct {
        std::string_view write;
        int id;
        std::function<void()> before;  ///< what happens before the poll
        float seconds = 0;
        std::vector<std::string> heardFirst = {};
    } cases[] = {
        {"a request", SOCKET_GAME,
         [&] {
             server.reset();
             request(SOCKET_GAME);
         }},
        {"a request on the login connection", SOCKET_LOGIN,
         [&] {
             server.reset();
             request(SOCKET_LOGIN);
         }},
        {"requests after a close", SOCKET_GAME,
         [&] {
             server.drop();
             // TCP usually accepts the first write after the peer has closed, and the peer's reset
             // makes a later one fail, so one request would not be enough.
             for (int count = 0; count < 3; ++count) request(SOCKET_GAME);
         }},
        {"the heart-beat", SOCKET_LOGIN, [&] { server.reset(); }, 10.5},
        {"a reply to a message",
         SOCKET_GAME,
         [&] {
             server.send(100, 2, "now");
             onPacket = [&] {
                 server.reset();
                 request(SOCKET_GAME);
             };
         },
         0,
         {"100/2 now"}},
        {"what waited for the peer to read", SOCKET_GAME,
         [&] {
             for (int count = 0; count < 100; ++count) request(SOCKET_GAME, 8176);
             server.reset();
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.write);
        open(each.id);
        each.before();
        // Send must not call the sink itself, since a caller may be in the middle of its own work.
        EXPECT_THAT(events, IsEmpty()) << "heard from inside the send";

        std::vector<std::string> heard = each.heardFirst;
        heard.push_back(fmt::format("disconnect {}", each.id));
        EXPECT_EQ(tick(each.seconds), heard);
        onPacket = nullptr;
        // A request on a connection that is gone is dropped in silence and causes no second
        // report.
        request(each.id);
        EXPECT_THAT(tick(), IsEmpty());
        EXPECT_THAT(net.openSockets(), IsEmpty());
    }
}

TEST_F(NetManagerTest, AnOverlongPayloadIsNotSentAndLeavesTheStreamWhole) {
    open();
    // One byte above the limit of 8176. The refused message must not touch the codec's state, or
    // the server could not read the next frame.
    net.Send(SOCKET_GAME, 100, 1, std::string(8177, 'x'));
    net.Send(SOCKET_GAME, 100, 2);
    EXPECT_THAT(server.take(), ElementsAre(WireMessage{100, 2}));
}

TEST_F(NetManagerTest, ASinkMayCloseOrReplaceItsConnectionFromInsideAMessage) {
    // All three pieces can arrive in one read, so the rest of the data is already at hand when the
    // first message closes the connection. Neither the stale message nor a disconnect for the
    // rubbish may follow.
    const auto sendTwoAndRubbish = [this] {
        server.send(100, 1, "first");
        server.send(100, 2, "stale");
        server.sendBytes("not a frame");
    };
    open();
    sendTwoAndRubbish();
    onPacket = [this] { net.disconnectServer(SOCKET_GAME); };
    EXPECT_THAT(tick(), ElementsAre("100/1 first"));
    EXPECT_FALSE(server.connected());

    open();
    sendTwoAndRubbish();
    // The nested open performs a full exchange on the new connection while the old one's message
    // is still being delivered.
    onPacket = [this] { open(); };
    EXPECT_THAT(tick(), ElementsAre("100/1 first"));
    onPacket = nullptr;
    server.send(100, 3, "fresh");
    EXPECT_THAT(tick(), ElementsAre("100/3 fresh"));
}

TEST_F(NetManagerTest, ASinkMayDialAgainFromInsideADrop) {
    open();
    onDisconnect = [this] { dial(SOCKET_GAME); };
    server.drop();
    EXPECT_THAT(tick(), ElementsAre("disconnect 2", "connect 2"));
    net.Send(SOCKET_GAME, 1, 2, "again");
    EXPECT_THAT(server.take(), ElementsAre(WireMessage{1, 2, "again"}));

    server.stopListening();
    // The outer dial fails and reports a disconnect, the hook dials again and fails too, and with
    // the hook used up it ends there: two events.
    onDisconnect = [this] { dial(SOCKET_GAME); };
    EXPECT_FALSE(dial(SOCKET_GAME));
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("disconnect 2", "disconnect 2"));
}

TEST_F(NetManagerTest, AHeartBeatFollowsEveryTenSecondsOfFrameTime) {
    open();
    // Clock time alone must not bring a heart-beat, as the interval counts the seconds given to
    // OnUpdate.
    clock.advance(60);
    tick(10);
    EXPECT_EQ(server.heartBeats(), 0);
    // The sum must pass 10, not just reach it: 10 gives nothing, 10.5 gives a beat. Counting then
    // restarts from zero, so the next 10 give nothing and the 0.5 after them the second beat.
    tick(0.5);
    tick(10);
    EXPECT_EQ(server.heartBeats(), 1);
    tick(0.5);
    EXPECT_EQ(server.heartBeats(), 2);
}

TEST_F(NetManagerTest, TheLoginConnectionIsReopenedThirtySecondsAfterEachAttempt) {
    open(SOCKET_LOGIN);
    server.drop();
    EXPECT_THAT(tick(1), ElementsAre("disconnect 1"));
    // The wait runs from the last attempt, not from the drop: 1 + 29 is exactly 30 and still too
    // early, and the next half second passes it.
    EXPECT_THAT(tick(29), IsEmpty());
    EXPECT_THAT(tick(0.5), ElementsAre("reconnect 1"));

    server.stopListening();
    server.drop();
    EXPECT_THAT(tick(1), ElementsAre("disconnect 1"));
    // A failed reopening is only logged, not reported to the sink. It counts as an attempt, so the
    // 29 seconds after it bring no other.
    EXPECT_THAT(tick(30), IsEmpty());
    EXPECT_EQ(std::exchange(logged, ""), "ReconnectServer fail!");
    tick(29);
    EXPECT_EQ(logged, "");
}

TEST_F(NetManagerTest, NeitherTheGameConnectionNorOneClosedOnRequestIsReopened) {
    open(SOCKET_LOGIN);
    net.disconnectServer(SOCKET_LOGIN);
    open(SOCKET_GAME);
    server.drop();
    EXPECT_THAT(tick(1), ElementsAre("disconnect 2"));
    EXPECT_THAT(tick(100), IsEmpty());
    // The two connections are those made by the two open calls.
    EXPECT_EQ(server.connections(), 2);
}

TEST_F(NetManagerTest, TheOutcomeOfAnAttemptIsHeardInsideTheRequest) {
    EXPECT_TRUE(dial(SOCKET_GAME));
    server.stopListening();
    EXPECT_FALSE(dial(SOCKET_GAME));
    EXPECT_FALSE(net.connectServer({"", 1}, SOCKET_LOGIN, this));
    EXPECT_THAT(events, ElementsAre("connect 2", "disconnect 2", "disconnect 1"));
}

}  // namespace
