/*
 * Drives the lobby from entry to the choice of a room against scripted servers, with many waits
 * placed just before and after a time limit. logIn answers the login request, logInAndListRooms
 * adds the rooms, and the tests then tap, press the back key or cut the connection. What the
 * client did is read from the scene, the nodes shown, the message box and the number of
 * connections a server has seen. After a reconnection the login must be answered again before the
 * lobby can make requests.
 */
#include "runtime/platform/NotifyIds.h"
#include "tests/lobby/ScriptedLobby.h"

namespace {

using testing::Contains;

class LobbyShell : public ScriptedLobby {
protected:
    void pressBack() { notify(QX_NOTIFY_ID_BACK_KEY); }

    /// Six rooms of the main game, each on a server of its own, and one of the three-player game and a private room.
    void logInAndListRooms(std::uint32_t beans) { logInAndListRooms({.beans = beans}); }
    void logInAndListRooms(const Welcome& welcome) {
        logIn(welcome);
        for (int room = 0; room < std::ssize(m_mainRooms); ++room) {
            // Index 3, for example, becomes server 4 with the rule 4000|x, whose first field is
            // the least number of beans, and 10 players online.
            listRoom(m_mainRooms[room], 997, room + 1, std::to_string(1000 * (room + 1)) + "|x", 10);
        }
        listRoom(998, 10, "", 5);
        listRoom(991, 11, "0", 8);
        endList();
    }

    // Separate servers let a test tell from connections which room was entered.
    ScriptedServer m_mainRooms[6];
};

TEST_F(LobbyShell, ANewcomerIsRegisteredAsAGuestOneSecondAfterEntry) {
    untilScene(SCENE_BASE);
    wait(950);
    EXPECT_EQ(m_loginServer.connections(), 0);
    EXPECT_TRUE(shown("loadingNode"));
    wait(100);
    EXPECT_EQ(m_loginServer.connections(), 1);

    // Four thousand million does not fit a signed 32-bit integer, so the balance must be shown as
    // unsigned.
    logIn({.beans = 4'000'000'000, .gender = '0', .relief = 3000, .reliefsLeft = 2});
    EXPECT_FALSE(shown("loadingNode"));
    EXPECT_EQ(text("userName"), "guest7");
    EXPECT_EQ(text("beanNum"), "4000000000");
    EXPECT_EQ(image("btn_userFace"), "player02.png");
    EXPECT_EQ(text("BitmapFontLabel_56"), "x3000");
    EXPECT_EQ(text("Text_welfareLost"), "(今日剩余2次)");
    shot("relief");
    tap("btn_dibao_ok");
    EXPECT_FALSE(shown("msgBoxDibao"));
}

TEST_F(LobbyShell, ARefusedRememberedLoginShowsTheServersWords) {
    java().store("KW_DATA_CUR_NAME", "alice");
    java().store("KW_DATA_CUR_KEY", std::string(32, 'a'));
    const WireMessage request = untilLoginRequest();
    EXPECT_EQ(request.sub, 1);
    EXPECT_EQ(request.payload.substr(4, 65), Bytes().text("alice", 32).text(std::string(32, 'a'), 33).str());

    receive(m_loginServer, 1, 101, Bytes().u32(3).text("\xC3\xDC\xC2\xEB\xB4\xED", 128));
    EXPECT_EQ(messageBox(), "密码错");
    tap("btn_msg_confirm");
    tap("btn_game_dg4");
    EXPECT_EQ(messageBox(), "没有获取到房间列表，请检查您是否已经登录。");
}

TEST_F(LobbyShell, TheLoginWaitsForANetworkEvenWhileTheClockWraps) {
    // The 32-bit clock wraps about 6 seconds into the 12-second wait, so a due time compared
    // without regard to the wrap could connect too early or never.
    m_options.clock = 0xFFFF'FFFF - 6000;
    java().setNetwork(false);
    wait(12'000);
    EXPECT_EQ(m_loginServer.connections(), 0);
    java().setNetwork(true);
    wait(10'000);
    EXPECT_EQ(m_loginServer.connections(), 1);
}

TEST_F(LobbyShell, ALostConnectionIsToldAndDialledAgainAfterTenSeconds) {
    // A server that closes is found by the next read; one that resets, by the request that the player makes first.
    const std::function<void()> losses[] = {
        [this] { m_loginServer.drop(); },
        [this] {
            m_loginServer.reset();
            tap("btn_rankinglist");
        },
    };
    // dialled carries over between the losses: the login at the top of the second round answers
    // the connection redialled in the first.
    for (int dialled = 1; const auto& lose : losses) {
        logIn();
        lose();
        wait(9'900);
        EXPECT_EQ(messageBox(), "连接断开，系统正在为您重新连接，请稍候。您也可选择手工登录。");
        EXPECT_EQ(m_loginServer.connections(), dialled);
        wait(200);
        EXPECT_EQ(m_loginServer.connections(), ++dialled);
        tap("btn_msg_confirm");
    }
}

// A dead path on a phone network takes what is written to it and says nothing: the answer that the server owes tells.
TEST_F(LobbyShell, AConnectionThatOwesAnAnswerForTwentyFiveSecondsIsToldAndDialledAgain) {
    struct Silence {
        const char* name;
        std::function<void()> ask;
        /// How long after the silence is given up the lobby dials again.
        std::uint32_t redial;
    };
    const Silence silences[] = {
        {"the login", [this] { untilLoginRequest(); }, 1'000},
        {"a page of the ranking",
         [this] {
             logIn();
             tap("btn_rankinglist");
             untilRequest(220);
         },
         10'000},
    };
    for (const Silence& silence : silences) {
        SCOPED_TRACE(silence.name);
        // The first round starts before anything was dialled, so 0 becomes the 1 expected; the
        // second starts on the connection redialled in the first and keeps its 2.
        const int dialled = m_loginServer.connections() + (m_loginServer.connections() == 0);
        silence.ask();
        // 24.5 and then 25.5 seconds bracket the limit, counted from the request that ask waits
        // for.
        wait(24'500);
        EXPECT_EQ(messageBox(), "");
        EXPECT_TRUE(m_loginServer.connected());
        wait(1'000);
        EXPECT_EQ(messageBox(), "连接断开，系统正在为您重新连接，请稍候。您也可选择手工登录。");
        EXPECT_FALSE(m_loginServer.connected());
        EXPECT_EQ(m_loginServer.connections(), dialled);
        wait(silence.redial + 200);
        EXPECT_EQ(m_loginServer.connections(), dialled + 1);
        tap("btn_msg_confirm");
    }
}

// 600 ms each way and stalls of some seconds are a living connection, however long it is kept waiting in all.
TEST_F(LobbyShell, ASlowServerThatAnswersEachRequestIsKeptForAsLongAsItAnswers) {
    logIn();
    // Four waits of 9 seconds add up to 36, beyond the 25-second limit, so each answer must end
    // the count for its own request.
    for (int visit = 0; visit < 4; ++visit) {
        tap("btn_rankinglist");
        untilRequest(220);
        wait(9'000);
        reply(222, Bytes().u32(0).u32(0).u32(0).zeros(4).text("08:00", 64));
        tap("btn_back_ranking");
    }
    // After this wait 29 seconds have passed since the last request, so a count that its answer
    // did not stop would cut the connection.
    wait(20'000);
    EXPECT_EQ(messageBox(), "");
    EXPECT_EQ(m_loginServer.connections(), 1);
}

TEST_F(LobbyShell, ATapThatNeedsTheServerWhileTheLobbyReconnectsSaysSo) {
    logIn();
    m_loginServer.drop();
    until("msgBoxNode");
    tap("btn_msg_confirm");
    for (const char* button : {"btn_rankinglist", "btn_exchange", "btn_task"}) {
        SCOPED_TRACE(button);
        tap(button);
        EXPECT_EQ(messageBox(), "连接断开，系统正在为您重新连接，请稍候。");
        shot("reconnecting");
        tap("btn_msg_confirm");
    }
    logIn();
    tap("btn_rankinglist");
    EXPECT_EQ(messageBox(), "");
    EXPECT_TRUE(shown("rankinglistNode"));
}

TEST_F(LobbyShell, ALoginByHandTakesThePlaceOfTheOneThatWasDue) {
    logIn();
    m_loginServer.drop();
    until("msgBoxNode");
    for (const char* button : {"btn_msg_confirm", "btn_userFace", "btn_switch_account", "btn_login_guest"}) tap(button);
    logIn();
    // Longer than the ten-second redial, which would make a third connection had the login by hand
    // not cancelled it.
    wait(15'000);
    EXPECT_EQ(m_loginServer.connections(), 2);
}

TEST_F(LobbyShell, ASecondRoomTappedWithinHalfASecondIsTheOneEntered) {
    logInAndListRooms(5000);
    tap("btn_game_dg4");
    tap("selectRoomPanel/0");
    wait(400);
    tap("selectRoomPanel/1");
    wait(400);
    // 800 ms after the first tap nothing has opened, so the second tap restarts the half second.
    EXPECT_EQ(scene(), SCENE_BASE);
    untilScene(SCENE_MAIN, 200);
    until([this] { return m_mainRooms[1].connections() == 1; }, 1'000);
    EXPECT_EQ(m_mainRooms[0].connections(), 0);
}

TEST_F(LobbyShell, TheRoomTappedIsEnteredWhateverListTheLobbyShowsWhenItOpens) {
    logIn({.beans = 5000});
    // The two lists lead to different servers, so a connection to m_mainRooms[0] proves that the
    // tapped room was kept after the other list replaced its own.
    listRoom(m_mainRooms[0], 997, 1, "1000|x");
    listRoom(994, 2, "0|x");
    endList();
    tap("btn_game_dg4");
    tap("selectRoomPanel/0");
    pressBack();
    tap("btn_game_douniu");
    untilScene(SCENE_MAIN, 600);
    until([this] { return m_mainRooms[0].connections() == 1; }, 1'000);
}

TEST_F(LobbyShell, RoomsShowTheFirstFourServersWithTheInstallationsExtraPlayers) {
    java().setAnswer("GetRoomConfig", "1|2|3|4|5");
    logInAndListRooms(0);
    // Four servers of 10 players give 40, and the extras 1 + 2 + 3 + 4 make it 50; the fifth and
    // sixth servers add nothing.
    EXPECT_EQ(text("lbl_online_dg4"), "50在线");
    EXPECT_EQ(text("lbl_online_dg3"), "7在线");
    EXPECT_EQ(text("lbl_online_private"), "8在线");

    tap("btn_game_dg4");
    EXPECT_EQ(text("selectRoomPanel/3/onlineNum"), "14人在线");
    EXPECT_EQ(text("selectRoomPanel/3/lbl_need_beans"), "最少4000欢乐豆");
    EXPECT_FALSE(shown("selectRoomPanel/4"));
}

TEST_F(LobbyShell, ABalanceEqualToTheMinimumIsRefused) {
    logInAndListRooms(1000);
    tap("btn_game_dg4");
    tap("selectRoomPanel/1");
    EXPECT_TRUE(shown("enterRoomFailedPanel"));
    // Quick start finds no room either: even the cheapest asks for 1000, and the balance has to be
    // above that.
    tap("btn_quick_start");
    EXPECT_TRUE(shown("notEnoughBeansPanel"));
    EXPECT_FALSE(shown("enterRoomFailedPanel"));
    EXPECT_THAT(java().takeCalls(), Contains(JavaCall{"UMengOnEvent", {"QX_L_KK2"}}));

    tap("btn_notenoughbeans_close");
    tap("btn_back_room");
    tap("btn_game_dg3");
    tap("selectRoomPanel/0");
    wait(1000);
    EXPECT_EQ(scene(), SCENE_BASE) << "a room without a rule text cannot be entered";
}

TEST_F(LobbyShell, TheBackKeyLeadsFromTheRoomsToTheQuestionWhetherToQuit) {
    logInAndListRooms(0);
    configure("sj:888");
    tap("btn_game_dg4");
    pressBack();
    EXPECT_TRUE(shown("btn_game_dg4"));
    pressBack();
    EXPECT_EQ(text("quitGameNodeV2/lbl_quit"), "亲，您的账号为游客账号，请升级为手机账号，可获得888欢乐豆奖励哦。");
    tap("btn_quit_game");
    EXPECT_EQ(scene(), SCENE_NONE);
}

/// The key closes the box in front, as the box's own button does, and leaves the page behind it as it was.
TEST_F(LobbyShell, TheBackKeyClosesTheBoxInFrontAndDoesNoMore) {
    logInAndListRooms({.beans = 1000, .relief = 3000, .reliefsLeft = 2});
    ASSERT_TRUE(shown("msgBoxDibao"));
    pressBack();
    EXPECT_FALSE(shown("msgBoxDibao"));
    EXPECT_FALSE(shown("quitGameNodeV2"));

    tap("btn_game_dg4");
    // With 1000 beans, room 1 at 2000 opens the failure panel, and room 0 at exactly 1000 the one
    // for too few beans.
    const std::pair<const char*, const char*> boxes[] = {
        {"selectRoomPanel/1", "enterRoomFailedPanel"},
        {"selectRoomPanel/0", "notEnoughBeansPanel"},
        {"btn_laba", "sendLabaPanel"},
    };
    for (const auto& [opener, box] : boxes) {
        tap(opener);
        ASSERT_TRUE(shown(box));
        pressBack();
        EXPECT_FALSE(shown(box));
        EXPECT_TRUE(shown("selectRoomPanel")) << "the rooms stay behind " << box;
    }

    tap("selectRoomPanel/1");
    // The network is off only for this tap, to put the message box over the panel; the key must
    // then close one layer per press.
    java().setNetwork(false);
    tap("btn_quick_start");
    java().setNetwork(true);
    ASSERT_EQ(messageBox(), "请检查您的网络连接是否可用。");
    pressBack();
    EXPECT_EQ(messageBox(), "");
    EXPECT_TRUE(shown("enterRoomFailedPanel")) << "it stood behind the message";
    pressBack();
    EXPECT_FALSE(shown("enterRoomFailedPanel"));

    // The first press goes back to the games, the second asks whether to quit, and the third
    // withdraws the question.
    pressBack();
    pressBack();
    ASSERT_TRUE(shown("quitGameNodeV2"));
    pressBack();
    EXPECT_FALSE(shown("quitGameNodeV2"));
    EXPECT_TRUE(shown("selectGamePanel"));
    wait(100);
    EXPECT_EQ(scene(), SCENE_BASE);
}

TEST_F(LobbyShell, TheConfigurationSwitchesButtonsOnOnce) {
    logIn();
    // Read before the first configuration, so that the shift of 120 is caught if it is added once
    // per configuration.
    const float before = node("btn_task").position().x;
    // cx with a third part, 30:1, does not show the image, whereas cx:30 below does.
    configure("tg:1|cx:30:1|f_tw16:0/0/0/1");
    EXPECT_TRUE(shown("btn_mahjong_invite"));
    EXPECT_FALSE(shown("Image_Cuxiao"));

    configure("tg:1|cx:30|f_tw16:1/1/1");
    EXPECT_TRUE(shown("btn_invite"));
    EXPECT_EQ(node("btn_task").position().x, before - 120);
    EXPECT_TRUE(shown("Image_Cuxiao/cuxiao"));
    EXPECT_FALSE(shown("btn_mahjong_invite"));
}

}  // namespace
