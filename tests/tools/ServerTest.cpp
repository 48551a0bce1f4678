/*
 * Runs the client against a scripted login server and checks how it keeps time and takes in
 * messages. The fixture replaces the lobby and table scenes with a layer that only polls,
 * connects, and sends a greeting. The tests then feed room records to the client and look at the
 * session, the server list and the clocks. Options are set before connect(), whose first step is
 * to call client().
 */
#include <thread>

#include "framework/scene/SceneCommon.h"
#include "framework/scene/SceneFlow.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/session/ILobby.h"
#include "runtime/session/LoginRecords.h"
#include "tests/journeys/Journey.h"

using namespace std::chrono_literals;

namespace {

/// Stands in for the lobby and for a table: it only polls the connections.
struct PollingLayer : SceneBase {
    // Each update goes through g_lpLobby, which is why connect() creates the lobby before it runs
    // on to the first scene.
    struct Ui : uiRoot {
        void OnUpdate(float seconds) override { g_lpLobby->OnUpdate(seconds); }
    };
    void initSceneUi() override { createRootUi<Ui>(); }
};

class DriveWithAServer : public ScriptedJourney {
protected:
    void connect() {
        client();
        for (SCENEID id : {SCENE_BASE, SCENE_DOUNIU}) ISceneFlow::registerScene(id, SceneCommon::create<PollingLayer>);
        g_lpLobby = ILobby::CreateLobby();
        untilScene(SCENE_BASE);
        g_lpLobby->ConnectLoginServer(ScriptedServer::kHost, m_loginServer.port());
        g_lpLobby->Send2Lobby(1, 3, "hello");
    }

    static std::string roomOfKind(int kind) {
        // Zeroed first, so unset fields encode as 0. The server id copies the kind, which keeps
        // the rooms of different kinds apart.
        tagGameServer room{};
        room.kindId = static_cast<std::uint16_t>(kind);
        room.serverId = room.kindId;
        return encodeRecord(room);
    }
};

TEST_F(DriveWithAServer, EnteringAPublicBullRoomForgetsThePrivateOne) {
    connect();
    EXPECT_EQ(untilSent(m_loginServer, 1, 3), "hello");
    receive(m_loginServer, 2, 103, roomOfKind(994));
    GameDataCache& session = *GameDataCache::sharedCache();
    // Plants a private table and its password, so the -1 and the empty string below can only come
    // from entering the public room.
    session.m_iPrivateTable = 3;
    session.set_gamePsd("1234");

    enter(994);
    EXPECT_EQ(scene(), SCENE_DOUNIU);
    EXPECT_EQ(session.m_iKindId, 994);
    EXPECT_EQ(session.m_iPrivateTable, -1);
    EXPECT_EQ(session.gamePsd(), "");
}

TEST_F(DriveWithAServer, FramesWaitForAServerThatAnswersInRealTime) {
    m_options.serverIsLive = true;
    connect();
    // The thread sleeps in real time, so frames that did not wait would use up their 1500 before
    // the room arrives. The jthread joins at the end of the test and so cannot outlive the fixture
    // it captures.
    const std::jthread server([this] {
        std::this_thread::sleep_for(300ms);
        m_loginServer.send(2, 103, roomOfKind(997));
    });
    client().wait(1500);
    EXPECT_EQ(g_lpLobby->GetServerList().size(), 1);
}

/// Behind a slow path the client must not race ahead: a stall of 8 s is 8 s on its clock, not 30.
TEST_F(DriveWithAServer, AtRealPaceTheClientsClockKeepsTheWorldsTime) {
    m_options.realTime = true;
    connect();
    const auto started = std::chrono::steady_clock::now();
    const std::uint32_t tick = GetTickCount();
    client().wait(600);
    EXPECT_EQ(GetTickCount() - tick, 600u);
    // Frames keep to a schedule, so the first may have come a little late.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 600ms - 17ms);
}

TEST_F(DriveWithAServer, EnteringHearsTheServerOutFirst) {
    m_options.serverIsLive = true;
    connect();
    m_loginServer.send(2, 103, roomOfKind(994));
    // Two bulky messages stand between the rooms, so the record for 997 lies well behind the one
    // that enter(994) needs. Finding it afterwards shows that the client read on to the end.
    m_loginServer.send(3, 1, std::string(8000, 'x'));
    m_loginServer.send(3, 1, std::string(8000, 'x'));
    m_loginServer.send(2, 103, roomOfKind(997));
    enter(994);
    EXPECT_TRUE(g_lpLobby->GetServerIndexInfo(997, 0));
}

}  // namespace
