/*
 * Runs a lobby against two scripted servers on loopback, one for the login side and one for the
 * game side, and checks what their messages do to the sinks, the server list, the cache and the
 * Java store. SetUp() connects the login side. enterRoom() then lists a server, chooses it and
 * connects to it, which has to come before a test sends game messages. The sinks are strict mocks,
 * so a callback without an expectation fails the test, and silence is checked simply by expecting
 * nothing.
 */
#include <gmock/gmock.h>

#include "runtime/platform/MemoryJava.h"
#include "runtime/session/CLobby.h"
#include "runtime/session/GameDataCache.h"
#include "tests/support/Bytes.h"
#include "tests/support/ScriptedServer.h"

using namespace testing;

namespace {

constexpr std::string_view kHelloInGb2312 = "\xC4\xE3\xBA\xC3";

struct LoginSink : ILogin {
    MOCK_METHOD(void, OnRespConnectLogin, (int, const std::string&), (override));
    MOCK_METHOD(void, OnRespReConnectLogin, (int, const std::string&), (override));
    MOCK_METHOD(void, OnRespLogin, (int, const st_Login&), (override));
    MOCK_METHOD(void, OnRespServerList, (int, const std::string&), (override));
    MOCK_METHOD(void, OnRespServerConfig, (int, const std::string&), (override));
    MOCK_METHOD(void, OnRespUserFromLogin, (std::uint16_t, Payload), (override));
    MOCK_METHOD(void, OnRespCreateRoomList, (const CMD_GP_QuerySelfRep&), (override));
    MOCK_METHOD(void, OnResCreateSelfRestlt, (const CMD_GP_CreateSelfRep&), (override));
    MOCK_METHOD(void, OnRespCheckPsdResult, (const CMD_GP_CheckPwdSelfRep&), (override));
};

struct GameSink : IGame {
    MOCK_METHOD(void, OnRespConnectGame, (int, const std::string&), (override));
    MOCK_METHOD(void, OnRespReConnectGame, (int, const std::string&), (override));
    MOCK_METHOD(void, OnRespStartGame, (int, const std::string&), (override));
    MOCK_METHOD(void, OnRepSystemMessage, (int, const std::string&, int), (override));
    MOCK_METHOD(void, OnRespUserCome, (const tagUserInfoHead&), (override));
    MOCK_METHOD(void, OnRespUserStatus, (const CMD_GR_UserStatus&), (override));
    MOCK_METHOD(void, OnRespUserFromGame, (std::uint16_t, Payload), (override));
    MOCK_METHOD(void, OnRespGame, (std::uint16_t, Payload), (override));
    MOCK_METHOD(void, OnRespFrame, (std::uint16_t, Payload), (override));
    MOCK_METHOD(void, OnRespUserSpeakMsg, (std::uint16_t, const std::string&), (override));
};

MATCHER_P(Holds, bytes, "") {
    return arg.bytes() == bytes;
}

class LobbyTest : public Test {
protected:
    void SetUp() override {
        lobby.SetLogin(&login);
        lobby.SetGame(&game);
        // Set before the connect because the outcome is reported from within ConnectLoginServer(),
        // without waiting for an update.
        EXPECT_CALL(login, OnRespConnectLogin(0, "成功"));
        // A fatal failure in SetUp() keeps the test body from running.
        ASSERT_TRUE(lobby.ConnectLoginServer(ScriptedServer::kHost, loginServer.port()));
        lobby.Send2Lobby(1, 10, "");
    }

    void receive(ScriptedServer& from, std::uint16_t main, std::uint16_t sub, std::string_view payload = {}) {
        from.send(main, sub, payload);
        lobby.OnUpdate(0);
    }

    void list(int kind, int id, std::string_view name, int port = 1) {
        Bytes server;
        // The port decides where a later ConnectGameServer() goes, and 321 is the online count
        // that the listing test reads back.
        server.u16(0).u16(kind).u16(id).u16(0).u16(port).u32(0).u32(321);
        receive(loginServer, 2, 103, server.text(ScriptedServer::kHost, 32).text(name, 32).text("1000|x", 128));
    }

    void enterRoom() {
        list(997, 1, "room", gameServer.port());
        // Chooses the first server of the kind. Until a choice is made, ConnectGameServer(997)
        // returns false.
        lobby.SetStartGame(0);
        EXPECT_CALL(game, OnRespConnectGame(0, "成功"));
        // A failure here leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(lobby.ConnectGameServer(997));
        lobby.Send2Game(1, 10, "");
    }

    // The 32-letter account fills its field and leaves no room for a closing zero, so reading has
    // to stop at the field's width. The values of 9 mark fields that no expectation uses. The
    // whole record is 128 bytes long.
    static Bytes logonSuccess() {
        Bytes bytes;
        bytes.text(std::string(32, 'a'), 32).text(kHelloInGb2312, 32).text("secret", 33).u16(9).u8('1').u8(1).u8(9);
        return bytes.u32(0x8000'0007).u32(9).u32(9).u32(5000).u32(2000).u16(3).u32(9);
    }

    MemoryJava java;
    ScriptedServer loginServer;
    ScriptedServer gameServer;
    StrictMock<LoginSink> login;
    StrictMock<GameSink> game;
    // Declared after the servers and sinks, so it is destroyed before them and never outlives what
    // it points to.
    CLobby lobby;
    GameDataCache& cache = *GameDataCache::sharedCache();
};

TEST_F(LobbyTest, AnAcceptedLogonFillsTheCacheAndARefusedOneCarriesTheMessage) {
    EXPECT_CALL(login, OnRespLogin(0, FieldsAre("", std::string(32, 'a'), "secret", "你好", 0, 1, 2000, 3)));
    receive(loginServer, 1, 100, logonSuccess());
    EXPECT_EQ(cache.m_dwUserId, 0x8000'0007);
    // The gender is kept as the character '1', not as the number 1.
    EXPECT_EQ(cache.m_iGender, '1');
    EXPECT_EQ(cache.m_dwBeans, 5000u);
    // The id is stored as a signed 32-bit number: 0x80000007 is 2147483655, and subtracting
    // 4294967296 gives -2147483641.
    EXPECT_EQ(java.stored("userid"), "-2147483641");

    // The code 7 in the message is reported as 1. The text is passed on in its gb2312 bytes,
    // unlike the nickname above, which was converted.
    EXPECT_CALL(login, OnRespLogin(1, FieldsAre(kHelloInGb2312, "", "", "", 1, 0, 0, 0)));
    receive(loginServer, 1, 101, Bytes().u32(7).text(kHelloInGb2312, 128));
}

TEST_F(LobbyTest, AMessageTooShortForItsRecordChangesNothing) {
    cache.m_dwUserId = 0;  // the cache outlives a test that logs on
    // At 119 bytes the record still holds the whole user id, at offsets 102 to 105, but breaks off
    // one byte into the value 2000. Nothing may be stored from it, not even the fields that are
    // complete.
    receive(loginServer, 1, 100, logonSuccess().str().substr(0, 119));
    for (const std::uint16_t sub : {100, 101, 102, 103, 105, 107, 109, 111}) receive(loginServer, 2, sub, "short");
    EXPECT_EQ(cache.m_dwUserId, 0u);
    EXPECT_EQ(java.stored("userid"), "");
    EXPECT_THAT(lobby.GetServerList(), IsEmpty());

    enterRoom();
    receive(gameServer, 1, 101, "short");
    receive(gameServer, 2, 100, "short");
    receive(gameServer, 2, 101);
    receive(gameServer, 10, 100, "short");
}

TEST_F(LobbyTest, AServerListedAgainKeepsItsPlace) {
    list(997, 11, "old");
    list(998, 12, "other");
    list(997, 13, "second");
    // Has the kind and id of the first entry, so it overwrites that record, port included, instead
    // of adding a fourth.
    list(997, 11, "new", 4000);
    EXPECT_CALL(login, OnRespServerList(0, "完成"));
    receive(loginServer, 2, 104);

    EXPECT_THAT(lobby.GetServerList(), SizeIs(3));
    EXPECT_THAT(lobby.GetServerListByKindid(997), SizeIs(2));
    const tagGameServer first = lobby.GetServerIndexInfo(997, 0).value();
    EXPECT_EQ(first.name.view(), "new");
    EXPECT_EQ(first.rule.view(), "1000|x");
    EXPECT_EQ(first.port, 4000);
    EXPECT_EQ(first.onlineCount, 321u);
    EXPECT_EQ(lobby.GetServerIndexInfo(997, 1)->serverId, 13);
    EXPECT_FALSE(lobby.GetServerIndexInfo(997, 2));
    // The second value agrees with the zero-based place in the whole list, where 12 comes right
    // after 11. Within kind 998 its place would be 0. An unknown id gives kind 0 and place -1.
    EXPECT_THAT(lobby.GetKindIdByServerId(12), FieldsAre(998, 1));
    EXPECT_THAT(lobby.GetKindIdByServerId(99), FieldsAre(0, -1));
    EXPECT_FALSE(lobby.ConnectGameServer(997)) << "no room has been chosen";
}

TEST_F(LobbyTest, ConfigurationPrivateRoomsAndServicesReachTheLoginSink) {
    EXPECT_CALL(login, OnRespServerConfig(0, "lb=1"));
    receive(loginServer, 2, 105, Bytes().u8(9).text("lb=1", 512));

    EXPECT_CALL(login, OnRespUserFromLogin(215, Holds("notice")));
    receive(loginServer, 4, 215, "notice");

    const auto is = [](std::string_view text) {
        // Captures by value because the matcher is used after this lambda has returned.
        return Truly([=](const auto& field) { return field.view() == text; });
    };
    EXPECT_CALL(login, OnResCreateSelfRestlt(FieldsAre(3, 21, is("name"), is("100200"), is("t:4"))));
    receive(loginServer, 2, 107, Bytes().u16(3).u16(21).text("name", 32).text("100200", 32).text("t:4", 128));

    // The claimed count of 500 is cut to 10, and the two values of 9 are not passed on.
    EXPECT_CALL(login, OnRespCreateRoomList(FieldsAre(0, 2, 10, Contains(is("first")), is("id:1"))));
    receive(loginServer, 2, 109, Bytes().u16(0).u16(9).u16(2).u16(9).u16(500).text("first", 320).text("id:1", 640));

    EXPECT_CALL(login, OnRespCheckPsdResult(FieldsAre(1, 21, is("100200"))));
    receive(loginServer, 2, 111, Bytes().u16(1).u16(21).text("100200", 32));
}

TEST_F(LobbyTest, AnEmptyHostFallsBackOnTheRememberedAddressAndThenOnThePackagedOne) {
    ScriptedServer packaged;
    ScriptedServer remembered;
    // gMock tries the newest expectation first, so these connections count here and not towards
    // the one from SetUp(), which is already used up.
    EXPECT_CALL(login, OnRespConnectLogin(0, "成功")).Times(2);
    cache.set_loginIP(ScriptedServer::kHost);
    cache.set_loginPort(std::to_string(packaged.port()));
    lobby.ConnectLoginServer("", 0);

    // A stored address takes precedence over the one set in the cache. Both servers share a host,
    // so only the connection counts below tell which port was dialled.
    java.store("LOGIN_IP", ScriptedServer::kHost);
    java.store("LOGIN_PORT", std::to_string(remembered.port()));
    lobby.ConnectLoginServer("", 0);
    EXPECT_EQ(packaged.connections(), 1);
    EXPECT_EQ(remembered.connections(), 1);
}

TEST_F(LobbyTest, APortNumberOutOfRangeDialsNoOtherPort) {
    ScriptedServer packaged;
    EXPECT_CALL(login, OnRespConnectLogin(kSessionDisconnected, "断开")).Times(3);
    cache.set_loginIP(ScriptedServer::kHost);
    // Cut to 16 bits, this would be the packaged server's own port: 5000 + 65536 is 70536, which
    // wraps to 5000. The negative number below wraps the same way, so zero connections show that
    // the full value is checked.
    cache.set_loginPort(std::to_string(packaged.port() + 65536));
    EXPECT_FALSE(lobby.ConnectLoginServer("", 0));

    java.store("LOGIN_IP", ScriptedServer::kHost);
    java.store("LOGIN_PORT", std::to_string(packaged.port() - 65536));
    EXPECT_FALSE(lobby.ConnectLoginServer("", 0));

    EXPECT_FALSE(lobby.ConnectLoginServer(ScriptedServer::kHost, packaged.port() + 65536));
    EXPECT_EQ(packaged.connections(), 0);
}

TEST_F(LobbyTest, GameMessagesGoToTheirOperations) {
    enterRoom();
    // The expectations below must be met in the order written, which follows the order of the
    // messages.
    InSequence inOrder;
    EXPECT_CALL(game, OnRespStartGame(0, ""));
    EXPECT_CALL(game, OnRespStartGame(4, "no"));
    // This refusal carries code 0, which would read as success, so it is reported as 1.
    EXPECT_CALL(game, OnRespStartGame(1, "no code"));
    EXPECT_CALL(game, OnRespFrame(103, Holds("a")));
    EXPECT_CALL(game, OnRespUserFromGame(200, Holds("b")));
    // The number before the text is 9 although only four bytes follow, and the whole text still
    // arrives.
    EXPECT_CALL(game, OnRespUserSpeakMsg(2, "你好"));
    EXPECT_CALL(game, OnRepSystemMessage(0x4003, "out", 4));
    EXPECT_CALL(game, OnRespGame(115, Holds("c")));
    EXPECT_CALL(game, OnRespFrame(101, Holds("d")));
    EXPECT_CALL(game, OnRespConnectGame(2, "断开"));

    // The messages marked "ignored" and the one with sub 101 under main 10 reach no operation.
    // Frame messages arrive under two main commands, 1 and 101.
    const WireMessage messages[] = {
        {1, 100, "ignored"},
        {1, 102},
        {1, 101, Bytes().u32(4).text("no", 128).str()},
        {1, 101, Bytes().u32(0).text("no code", 128).str()},
        {1, 103, "a"},
        {2, 200, "b"},
        {2, 302, Bytes().u16(2).u16(9).raw(kHelloInGb2312).str()},
        {4, 100, "ignored"},
        {10, 100, Bytes().u16(0x4003).u16(4).text("out", 1024).str()},
        {10, 101, Bytes().zeros(1028).str()},
        {55, 100, "ignored"},
        {100, 115, "c"},
        {101, 101, "d"},
    };
    for (const WireMessage& message : messages) receive(gameServer, message.main, message.sub, message.payload);
    gameServer.drop();
    // The sink learns of the closed connection in this update.
    lobby.OnUpdate(0);
}

TEST_F(LobbyTest, AUserRecordIsReadFromItsOffsetsAndDroppedWithoutASink) {
    enterRoom();
    Bytes user;
    // Puts the id at offset 4, the nickname at 28, the character '0' at 60, the 2 at 66 and the
    // status at 68. The numbers on the next line start at 72.
    user.u32(9).u32(7).zeros(20).text("nick", 32).u8('0').zeros(5).u16(2).u8(5).zeros(3);
    user.u32(-50).u32(9).u32(9).u32(1).u32(2).u32(3).u32(4).u32(9).zeros(64);
    EXPECT_CALL(game, OnRespUserCome(FieldsAre(7, Property(&FixedText<32>::view, "nick"), '0', 2, UserStatus::kPlaying,
                                               FieldsAre(-50, 1, 2, 3, 4))));
    receive(gameServer, 2, 100, user);

    lobby.SetGame(nullptr);
    // The expectation above allows one call, so a second delivery to the old sink would fail the
    // test.
    receive(gameServer, 2, 100, user);
}

TEST_F(LobbyTest, OnlyTheOwnUserSittingDownMovesTheOwnChair) {
    enterRoom();
    // The own user is recognised by this stored id.
    java.store("userid", "7");
    EXPECT_CALL(game, OnRespUserStatus).Times(3);
    receive(gameServer, 2, 101, Bytes().u32(7).u16(0).u16(2).u8(2));
    receive(gameServer, 2, 101, Bytes().u32(8).u16(0).u16(3).u8(2));
    // The own id again, but with status 3 instead of 2, so chair 2 stays. All three messages still
    // reach the sink.
    receive(gameServer, 2, 101, Bytes().u32(7).u16(0).u16(1).u8(3));
    EXPECT_EQ(cache.m_iChairId, 2);
    EXPECT_EQ(java.stored("chairid"), "2");
}

TEST_F(LobbyTest, WritesTheGameServersRequests) {
    enterRoom();
    GameEngine(lobby).Login("7", "");
    lobby.ExchangeSeat();
    lobby.Send2Game(GameMain::kUser, GameUserSub::kSitDownPrivate, encodePrivateSitRequest(4, "123456"));

    const auto logon = Bytes().u32(0x10001).u32(0x10001).u32(7).text("d41d8cd98f00b204e9800998ecf8427e", 33);
    // The commands are written as plain numbers, so a changed constant in GameMain or GameUserSub
    // is noticed. In the last request the text follows its length, 6, without padding, while the
    // digest in the first fills a fixed field of 33 bytes.
    EXPECT_THAT(gameServer.take(),
                ElementsAre(WireMessage{1, 2, logon.str()},
                            WireMessage{2, 1, Bytes().u16(0xFFFF).u16(0xFFFF).u8(0).u8(0).str()},
                            WireMessage{2, 5, Bytes().u16(4).u16(0xFFFF).u8(6).raw("123456").str()}));
}

}  // namespace
