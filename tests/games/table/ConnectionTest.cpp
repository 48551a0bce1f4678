/*
 * Runs the table's connection against a scripted game server: logging on, sitting down, losing the
 * line, dialling again, deadlines and removal. The tests drive the server's side and the phone's
 * network, move the clock, and read the tip on the table, the scene and the messages sent. The
 * waits lie just before and just after a time limit, so changing a limit in the client means
 * changing them too.
 */
#include "framework/scene/SceneFlow.h"
#include "tests/games/table/ScriptedTable.h"

using namespace testing;

namespace {

const WireMessage kFrameRequest{101, 1, Bytes().u8(0).str()};
const WireMessage kLeave{2, 4, ""};

class TableConnection : public ScriptedTable {
protected:
    std::string tableTip() { return shown("tipLabel") ? text("tipLabel") : ""; }
    void systemMessage(int type) { m_gameServer.send(10, 100, Bytes().u16(type).u16(0).zeros(1024)); }

    /// Has the first turn of a hand run out.
    void letATurnRunOut() {
        openTable(kKindBull);
        sitAt(0);
        game(100, Bytes().zeros(6));
        // Gives the first turn its clock, which the wait below outlasts together with the message
        // that follows.
        game(104, Bytes().u8(100).u32(5).u32(1));
        game(109, Bytes().u8(1).u16(1));
        wait(2'000);
    }
};

TEST_F(TableConnection, LogsOnAndSitsDownOnceWhenItKnowsTheOwnUser) {
    logIn();
    listRoom(kKindMain, 1, "500");
    endList();
    enter(kKindMain);
    EXPECT_EQ(untilSent(m_gameServer, 1, 2),
              Bytes().u32(0x10001).u32(0x10001).u32(kUserId).text("5ebe2294ecd0e0f08eab7690d2a6ee69", 33).str());
    EXPECT_EQ(tableTip(), "正在连接游戏服务器...");
    // The lobby's connection is closed by the time the table logs on.
    EXPECT_FALSE(m_loginServer.connected());

    // Code 4 has a wording of its own, while 3 gets the general one with the number put in.
    for (auto [code, words] : {std::pair{4, "网络异常，请重连最后一次登录的房间或联系客服。"},
                               {3, "进入房间失败，错误码(3)。请尝试重新进房间。"}}) {
        fromServer(1, 101, Bytes().u32(code).zeros(128));
        EXPECT_EQ(tableTip(), words);
    }
    // The logon is reported finished before the own user has been announced, so there is nobody to
    // seat and nothing is sent.
    fromServer(1, 102);
    EXPECT_THAT(sent(), IsEmpty());

    comes({});
    // The first report sends the request to sit and then the one for the table's state. The second
    // repeats only the latter, for the player must not sit down twice.
    fromServer(1, 102);
    fromServer(1, 102);
    EXPECT_THAT(sent(),
                ElementsAre(WireMessage{2, 1, Bytes().u32(0xFFFFFFFF).u16(0).str()}, kFrameRequest, kFrameRequest));
    EXPECT_EQ(tableTip(), "");
    // A server that said nothing more would be given up on.
    fromServer(101, 101, Bytes().u8(0));

    wait(15'500);
    EXPECT_EQ(scene(), SCENE_MAIN);
    untilScene(SCENE_BASE, 1'000);
    EXPECT_THAT(sent(), ElementsAre(kLeave)) << "the ready clock has run out";
}

TEST_F(TableConnection, ReadsAGameStatusWithoutItsByteAsWaiting) {
    openTable(kKindBull);
    sitAt(0);
    // The start of a hand hides the ready button, so its return below can come only from the empty
    // status message.
    game(100, Bytes().zeros(6));
    ASSERT_FALSE(shown("btn_ready"));
    fromServer(101, 101);
    EXPECT_TRUE(shown("btn_ready"));
}

TEST_F(TableConnection, DialsAgainEveryEightSecondsWhileThereIsANetwork) {
    openTable(kKindMain);
    sitAt(0);
    status(kUserId, 0, kReady);
    m_gameServer.drop();
    // Half a second short of the first new attempt. The next wait goes past the eight seconds and
    // finds the second connection.
    wait(7'500);
    EXPECT_EQ(tableTip(), "系统检测到您网络不稳定");
    EXPECT_EQ(m_gameServer.connections(), 1);
    wait(1'000);
    EXPECT_EQ(tableTip(), "正在重连......");
    EXPECT_THAT(sent(), ElementsAre(Field(&WireMessage::sub, 2)));

    // The server still has the player in a hand at chair 3, so the table asks for its state and
    // does not ask to sit again.
    comes({.chair = 3, .status = kPlaying});
    fromServer(1, 102);
    EXPECT_THAT(sent(), ElementsAre(kFrameRequest));
    EXPECT_EQ(java().stored("chairid"), "3");

    java().setNetwork(false);
    // Long enough for three attempts, none of which may be made without a network.
    wait(30'000);
    EXPECT_EQ(tableTip(), "系统检测到您的网络已断开");
    EXPECT_EQ(m_gameServer.connections(), 2);
    java().setNetwork(true);
    // Two intervals fit in here, but the count rises by one, since a connection that stands needs
    // no further attempt.
    wait(20'000);
    EXPECT_EQ(m_gameServer.connections(), 3);
}

TEST_F(TableConnection, ARequestThatFindsTheServerGoneBreaksTheConnectionAndDialsAgain) {
    openTable(kKindThree);
    sitAt(0);
    fromServer(101, 101, Bytes().u8(0));
    ASSERT_TRUE(shown("btn_ready"));
    // Unlike a drop, this goes unnoticed until the client tries to send, so the tap is what
    // reveals the loss.
    m_gameServer.reset();
    tap("btn_ready");
    EXPECT_EQ(tableTip(), "系统检测到您网络不稳定");
    wait(8'100);
    EXPECT_EQ(tableTip(), "正在重连......");
    EXPECT_EQ(m_gameServer.connections(), 2);
    // Just the new logon has arrived. The ready request that hit the dead connection is not sent
    // again.
    EXPECT_THAT(sent(), ElementsAre(Field(&WireMessage::sub, 2)));
}

TEST_F(TableConnection, ARoomThatIsNotListedIsAFailedConnection) {
    // No room is listed after the login, so the table has no server to dial.
    logIn();
    ISceneFlow::goScene(SCENE_BASE, SCENE_MAIN);
    untilScene(SCENE_MAIN);
    EXPECT_EQ(tableTip(), "系统检测到您网络不稳定");
}

TEST_F(TableConnection, AGameMessageCallsOffTheDeadlineEvenAsTheTicksWrap) {
    // Starts the tick counter eight seconds before its 32-bit end, so it wraps before the warning
    // is due. A deadline compared as a plain number would then fire at once or not at all.
    m_options.clock = 0xFFFFFFFF - 8'000;
    letATurnRunOut();
    wait(2'800);
    EXPECT_EQ(tableTip(), "");
    wait(6'500);
    EXPECT_EQ(tableTip(), "您的网络不给力，请稍候……");
    // The number means nothing to the game, yet any message shows that the server is alive, so the
    // warning goes.
    game(999);
    wait(5'000);
    EXPECT_EQ(tableTip(), "");
    EXPECT_EQ(scene(), SCENE_DOUNIU);
}

TEST_F(TableConnection, TheDeadlineAndARemovalInOneFrameLeaveTheLobbyStanding) {
    letATurnRunOut();
    // Stops just short of the deadline, which then passes during the second in the background.
    wait(9'800);
    // No frame runs in the background, so both are waiting for the next one.
    client().setBackground(true);
    systemMessage(0x4003);
    wait(1'000);
    client().setBackground(false);
    wait(200);
    // Both causes lead to the lobby, but it must be entered once, and the message of the deadline
    // is the one that stays.
    EXPECT_EQ(scene(), SCENE_BASE);
    EXPECT_EQ(messageBox(), "系统检测到您网络不稳定，请检查网络后重进房间。");
}

TEST_F(TableConnection, OnlyASystemMessageWithAllThreeBitsRemovesThePlayer) {
    openTable(kKindThree);
    // Each type lacks one of the bits 0x4000, 0x0002 and 0x0001. The 0x4803 below has all three
    // and one more, which must not matter.
    for (int type : {0x4001, 0x4002, 0x0003}) systemMessage(type);
    wait(100);
    EXPECT_EQ(scene(), SCENE_DAGONG3);
    systemMessage(0x4803);
    untilScene(SCENE_BASE, 100);
    EXPECT_EQ(messageBox(), "您将被管理员踢出房间，若有任何疑问，请联系游戏客服！");
    EXPECT_FALSE(m_gameServer.connected());
}

TEST_F(TableConnection, AMovingTextIsReadForAHundredAndTwentySevenBytesAndNoHalfCharacter) {
    const auto repeated = [](std::string_view text, int times) {
        std::string all;
        for (int i = 0; i < times; ++i) all += text;
        return all;
    };
    openTable(kKindMain);
    fromServer(101, 300, Bytes().zeros(4).str() + repeated("\xD6\xD0", 100));
    // At two bytes each, 63 characters take 126 bytes. The 127th is the first half of another one
    // and is left out.
    EXPECT_EQ(text("Text_Task"), repeated("中", 63));
    // A zero byte ends the text, so the tail behind it is not shown.
    fromServer(101, 300, Bytes().zeros(4).str() + "short" + std::string(1, '\0') + "tail");
    EXPECT_EQ(text("Text_Task"), "short");
}

TEST_F(TableConnection, LeavingAHandIsAskedAboutAndNotReportedOverABrokenConnection) {
    const std::vector<std::string> wordings = {"Text_query_leave", "Text_query_leave_2", "Text_offline_leave"};
    openTable(kKindSY);
    java().store("KW_ENTER_ROOM", "1");
    // The status 100 puts the table in the middle of a hand, which is why leaving is asked about.
    fromServer(101, 101, Bytes().u8(100));
    tap("btn_exitGameRoom");
    EXPECT_THAT(shownOf(wordings), ElementsAre("Text_query_leave", "Text_query_leave_2"));
    tap("btn_exittip_Close");

    java().setNetwork(false);
    // The client needs a few seconds to notice that the network has gone, and the question changes
    // only then.
    wait(5'100);
    tap("btn_exitGameRoom");
    EXPECT_THAT(shownOf(wordings), ElementsAre("Text_offline_leave"));
    tap("btn_exittip_Leave");
    untilScene(SCENE_BASE, 100);
    EXPECT_THAT(sent(), IsEmpty());
    // The stored room is forgotten even though the server could not be told.
    EXPECT_EQ(java().stored("KW_ENTER_ROOM"), "");
}

}  // namespace
