/*
 * Plays the login server by hand to pin down the private-room page: listing, searching, paging,
 * refreshing, joining and creating. Each test calls open, which logs in, lists one private server
 * and enters the page; the test then taps or types, compares the requests read by sent and injects
 * replies through listPage, answerJoin or receive. Waits bring out the page's timers: the
 * automatic refresh, and the limits for a join or a creation.
 */
#include "runtime/platform/NotifyIds.h"
#include "runtime/session/GameDataCache.h"
#include "tests/lobby/ScriptedLobby.h"

using namespace testing;

namespace {

constexpr int kServerId = 77;
constexpr std::string_view kNiuInGb2312 = "\xC5\xA3";

class PrivateRoomsTest : public ScriptedLobby {
protected:
    void open(std::string_view rule = "0|0|2|low/1,high/30,odd|5") {
        logIn();
        listRoom(991, kServerId, rule);
        endList();
        tap("btn_private_game");
    }

    static std::string query(int page, std::string_view words = "") {
        return Bytes().u16(kServerId).u16(page).text(words, 32).text(words, 32).zeros(128).str();
    }

    /// The payloads of that request since the last call.
    std::vector<std::string> sent(int sub) {
        std::vector<std::string> payloads;
        // take hands over every waiting message, so requests with another sub are dropped here and
        // a later call cannot find them.
        for (const WireMessage& message : m_loginServer.take()) {
            if (message.main == 2 && message.sub == sub) payloads.push_back(message.payload);
        }
        return payloads;
    }

    void listPage(int page, int count, std::string_view details, int result = 0) {
        Bytes reply = Bytes().u16(result).u16(0).u16(page).u16(0).u16(count);
        // All ten name slots are filled whatever the count, so a client that went by the names
        // rather than by count would show too many rows.
        for (int index = 0; index < 10; ++index) reply.text(kNiuInGb2312, 32);
        receive(m_loginServer, 2, 109, reply.text(details, 640));
    }

    void answerJoin(int result, int serverId, std::string_view roomId) {
        receive(m_loginServer, 2, 111, Bytes().u16(result).u16(serverId).text(roomId, 32));
    }

    std::size_t rows() { return node("ListRoom").children().size(); }
};

TEST_F(PrivateRoomsTest, RoomsAndSearchesTravelInGb2312AndDetailsWithoutANameAreIgnored) {
    open();
    // The count of 1 keeps room 43 out, and the malformed second id, 1:2, must not replace 42.
    listPage(0, 1, "x:1,id:42,c:3,a:low,m:1000,k:yes,t:9,id:1:2|id:43");
    EXPECT_EQ(rows(), 1u);
    EXPECT_EQ(text("ListRoom/text_Name"), "牛");
    EXPECT_EQ(text("ListRoom/Text_ID"), "42");
    EXPECT_EQ(text("ListRoom/Text_Count"), "牛牛(5/3)");
    EXPECT_TRUE(shown("ListRoom/Image_lock"));

    type("img_edit", "牛");
    EXPECT_THAT(sent(108), ElementsAre(query(0), query(0, kNiuInGb2312)));
    // Result 1 for page 1 keeps the row already listed, while the same result for page 0 clears
    // the list.
    listPage(1, 0, "", 1);
    EXPECT_EQ(rows(), 1u);
    type("img_edit", "牛");
    listPage(0, 0, "", 1);
    EXPECT_EQ(rows(), 0u);
}

TEST_F(PrivateRoomsTest, TheNextPageOfASearchIsOfTheSameSearch) {
    open();
    listPage(0, 1, "id:1,c:5");
    type("img_edit", "牛");
    listPage(0, 5, "c:5|c:5|c:5|c:5|c:5");
    // The last row is renamed so that tap can reach it; ListRoom/Panel_Room_list is the first.
    node("ListRoom").children().back()->setName("fifth");
    tap("fifth");
    EXPECT_THAT(sent(108), ElementsAre(query(0), query(0, kNiuInGb2312), query(1, kNiuInGb2312)));
}

TEST_F(PrivateRoomsTest, OnlyAFullPageLeadsToTheNextAndOnlyOnce) {
    open();
    listPage(0, 5, "c:5|c:5|c:5|c:5|c:5");
    tap("ListRoom/Panel_Room_list");
    EXPECT_THAT(sent(108), ElementsAre(query(0))) << "the first of five is not near the end";

    node("ListRoom").children().back()->setName("fifth");
    tap("fifth");
    tap("fifth");
    EXPECT_THAT(sent(108), ElementsAre(query(1)));
    // Four rows make a short page, so tapping the ninth row, 5 + 4, must ask for nothing.
    listPage(1, 4, "c:5|c:5|c:5|c:5");
    node("ListRoom").children().back()->setName("ninth");
    tap("ninth");
    EXPECT_THAT(sent(108), IsEmpty());
}

TEST_F(PrivateRoomsTest, ThereIsOneChainOfRefreshesAndItEndsWithThePage) {
    open();
    notify(QX_NOTIFY_ID_BACK_KEY);
    tap("btn_private_game");
    // The page was opened twice, so two listings are answered; a timer surviving from the first
    // opening would show as a second request in each round below.
    for (int opening = 0; opening < 2; ++opening) listPage(0, 0, "");
    sent(108);
    for (int refresh = 0; refresh < 2; ++refresh) {
        wait(122'500);
        EXPECT_THAT(sent(108), SizeIs(1));
        listPage(0, 0, "");
    }

    tap("btn_refresh_roomList");
    listPage(0, 0, "");
    wait(2500);
    tap("btn_refresh_roomList");
    EXPECT_EQ(tip(), "刷新频率太快啦，休息一下吧！");
    wait(600);
    tap("btn_refresh_roomList");
    listPage(0, 0, "");
    // This ends 121.1 seconds after the first manual refresh but 118 after the last, so just the
    // two manual requests are found only if the later refresh puts off the automatic one.
    wait(118'000);
    EXPECT_THAT(sent(108), SizeIs(2));

    tap("btn_back_private_room");
    wait(125'000);
    EXPECT_THAT(sent(108), IsEmpty());
}

TEST_F(PrivateRoomsTest, AnOpenRoomIsAskedForWithoutAPasswordAndMayBeGone) {
    open();
    listPage(0, 1, "id:42,c:4,m:20000,k:0,t:9");
    tap("ListRoom/Panel_Room_list");
    EXPECT_THAT(sent(110), ElementsAre(Bytes().u16(kServerId).text("42", 32).zeros(33).str()));
    EXPECT_EQ(GameDataCache::sharedCache()->m_iPrivateTable, 9);
    EXPECT_EQ(GameDataCache::sharedCache()->m_iRoomRule, 2);

    // Success for another server counts as a failure, whereas the refusal for room 43 below is
    // ignored and the wait for 42 goes on.
    answerJoin(0, kServerId + 1, "42");
    EXPECT_EQ(tip(), "进入游戏失败！");
    tap("btn_close_loading");

    tap("ListRoom/Panel_Room_list");
    answerJoin(1, kServerId, "43");
    EXPECT_TRUE(shown("loadingNode"));
    tap("btn_close_loading");

    tap("ListRoom/Panel_Room_list");
    answerJoin(1, kServerId, "42");
    EXPECT_EQ(tip(), "该房间不存在，请刷新重试！");
    EXPECT_FALSE(shown("loadingNode"));
}

// The lobby that has given up waiting does not take the player to a table when the server says yes after all.
TEST_F(PrivateRoomsTest, AJoinThatWasGivenUpIsNotMadeWhenItsAnswerComesLate) {
    open();
    listPage(0, 2, "id:42,c:4,m:20000,k:0,t:9|id:43,c:1,k:1");
    tap("ListRoom/Panel_Room_list");
    until([&] { return tip() == "您的网络不给力，请稍后再试。"; }, 11'000);
    EXPECT_FALSE(shown("loadingNode"));
    answerJoin(0, kServerId, "42");
    wait(1000);
    EXPECT_EQ(scene(), SCENE_BASE);

    // Room 43 has k:1 and so asks for a password first; this path gives up within 4.5 seconds, the
    // open room's within 11.
    node("ListRoom").children().back()->setName("lockedRoom");
    tap("lockedRoom");
    type("Image_text_password", "12");
    tap("btn_inputpsw_ok");
    untilGone("loadingInfo", 4'500);
    EXPECT_EQ(tip(), "您的网络不给力，请稍后再试。");
    answerJoin(0, kServerId, "43");
    wait(1000);
    EXPECT_EQ(scene(), SCENE_BASE);
}

TEST_F(PrivateRoomsTest, TheFormKeepsToTheServersTermsAndOutlastsItsSilence) {
    open();
    listPage(0, 0, "");
    tap("btn_new_room");
    EXPECT_THAT(text("img_edit_room/img_edit_room"), MatchesRegex("[1-9][0-9]{5}"));
    EXPECT_FALSE(shown("CheckBox_3"));
    // The default 20'000 beans do not cover high/30 but do cover low/1; odd has no number and gets
    // no check box.
    tap("CheckBox_2");
    tap("btn_room_Ok");
    EXPECT_EQ(tip(), "入场欢乐豆不足！");
    tap("CheckBox_1");
    type("img_limit", "999");
    EXPECT_EQ(text("img_limit/img_limit"), "1000");
    type("img_edit_room", "");
    tap("btn_room_Ok");
    EXPECT_THAT(sent(106), IsEmpty());

    type("img_edit_room", "牛");
    type("img_limit", "1500");
    type("img_password", "12");
    tap("btn_room_Ok");
    EXPECT_THAT(
        sent(106),
        ElementsAre(Bytes().u16(kServerId).text(kNiuInGb2312, 32).text("12", 33).text("a:low,m:1500,u:7", 128).str()));
    untilGone("loadingCreatSelf", 6500);
    EXPECT_EQ(tip(), "创建房间失败，请检查您的网络或重新提交创建请求。");

    // The answer to the request given up comes late, and is not taken for the next one's: no room is entered.
    tap("btn_room_Ok");
    receive(m_loginServer, 2, 107, Bytes().u16(0).u16(kServerId).zeros(192));
    EXPECT_TRUE(shown("loadingCreatSelf"));
    receive(m_loginServer, 2, 107, Bytes().u16(3).zeros(194));
    // Seven seconds outlast the 6.5-second limit, so a timeout still pending would overwrite the
    // error text. The label is read directly because tip returns nothing once it has faded.
    wait(7000);
    EXPECT_EQ(text("lbl_tips"), "创建房间失败,错误码3");
    EXPECT_EQ(scene(), SCENE_BASE);
}

TEST_F(PrivateRoomsTest, TheGameNamesOpenAndCloseByTheirButton) {
    open();
    tap("btn_new_room");
    tap("btn_game_select");
    EXPECT_EQ(text("ListView_1/Text_xiala1"), "room");
    shot("private-games");
    tap("btn_game_select");
    EXPECT_FALSE(shown("Xiala_Panel"));
    tap("btn_game_select");
    tap("ListView_1/Panel_item");
    EXPECT_FALSE(shown("Xiala_Panel"));
}

TEST_F(PrivateRoomsTest, WithoutBaseScoresNoRoomIsCreated) {
    // This rule stops before the fifth field that the default rule has.
    open("0|0|2|low/1");
    tap("btn_new_room");
    tap("btn_room_Ok");
    EXPECT_THAT(sent(106), IsEmpty());
    EXPECT_NE(tip(), "");
}

}  // namespace
