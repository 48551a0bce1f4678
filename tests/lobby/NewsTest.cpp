/*
 * Sends the lobby its news through the scripted login server and checks what comes up: pop-up
 * notices, the notice board, the marquee and the speaker lines that players pay for. pop(),
 * marquee() and speak() build the replies, and watch() samples a label over time, as lines replace
 * one another in it. The outcome often depends on earlier state, such as listed rooms, ids stored
 * as read or the values given to configure(), so tests set that up before the news arrives.
 */
#include "runtime/platform/NotifyIds.h"
#include "tests/lobby/ScriptedLobby.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class LobbyNews : public ScriptedLobby {
protected:
    void pop(int action) {
        // Puts the stored date back before each notice, so one pop does not depend on what an
        // earlier one left there.
        java().store("KW_QX_POPNOTICE_DATE", "20240519");
        reply(211, Bytes().u16(0).u8(action).text("title", 64).text("\xC4\xE3\xBA\xC3", 512));
    }

    // The count is sent apart from the lines, so a test can send more lines than it announces; the
    // surplus must be ignored.
    void marquee(int count, std::string_view letters) {
        Bytes lines;
        for (const char letter : letters) lines.text(std::string(1, letter), 100);
        reply(213, Bytes().u16(count).text(lines, 1000));
    }

    void speak(int type, std::string_view line) { reply(366, Bytes().u16(type).u16(line.size()).raw(line)); }

    /// The lines that come up in a label in that time, one after the other.
    std::string watch(std::string_view label, int seconds) {
        std::string seen;
        std::string last;
        for (int step = 0; step < 10 * seconds; ++step) {
            // exchange() hands back the sample before and stores the new one. An empty label adds
            // nothing but still resets last, so a line that repeats is counted again if the label
            // was empty for at least one sample in between.
            if (const std::string now = text(label); now != std::exchange(last, now)) seen += now;
            wait(100);
        }
        return seen;
    }
};

TEST_F(LobbyNews, NoticesAreAskedForWithTheChannelsFirstTwoLetters) {
    java().setAnswer("GetChannel", "qx001");
    EXPECT_EQ(untilRequest(230), Bytes().text("qx", 32).str());
    EXPECT_EQ(untilRequest(214), Bytes().text("qx", 32).str());
}

TEST_F(LobbyNews, EachPopActionLeadsToItsPage) {
    struct Case {
        int action;
        std::string_view button;
        std::string_view page;
    };
    constexpr std::string_view kSee = "btn_actionsee_popnotice";
    constexpr Case kCases[] = {
        {1, "btn_actioniknow_popnotice", "selectGamePanel"},
        {2, kSee, "exchangeNode"},
        {3, kSee, "activityLayer"},
        {5, kSee, "SysTaskPanel"},
        {4, kSee, "taskPanel/ScrollView"},
        {6, kSee, "expandeNode"},
        {8, kSee, "helpNode"},
        {7, kSee, "userCenterNode"},
        {9, "btn_actiongame_popnotice", "img_tag_dg3"},
        {10, "btn_actiongame_popnotice", "img_tag_dg4"},
        {12, "btn_close_popnotice", "selectGamePanel"},
    };
    logIn();
    // Actions 9 and 10 lead to rooms. Without a room list, action 10 ends in a message box and its
    // notice stays open.
    listRoom(997, 1, "0");
    listRoom(998, 2, "0");
    endList();
    // Each round ends with the back key pressed until the game choice shows, so the next notice
    // pops up over the lobby again.
    for (const auto& [action, button, page] : kCases) {
        SCOPED_TRACE(action);
        pop(action);
        EXPECT_EQ(text("Text_Notice"), "你好");
        EXPECT_EQ(shown(kSee), button == kSee);
        tap(button);
        EXPECT_TRUE(shown(page));
        EXPECT_FALSE(shown("popNoticeNode"));
        while (!shown("selectGamePanel")) notify(QX_NOTIFY_ID_BACK_KEY);
    }
}

TEST_F(LobbyNews, APopNoticeStaysWhenItsPageRefuses) {
    logIn();
    pop(10);
    tap("btn_actiongame_popnotice");
    EXPECT_EQ(messageBox(), "没有获取到房间列表，请检查您是否已经登录。");
    EXPECT_TRUE(shown("popNoticeNode"));
}

TEST_F(LobbyNews, PopActionElevenOpensTheConfiguredWebPage) {
    logIn();
    const std::string_view setting = "web_url|www.example.org";
    reply(369, Bytes().u32(kUserId).u32(0).u16(setting.size()).raw(setting));
    pop(11);
    // Drops the calls made so far, as the match below demands exactly two calls with arguments.
    java().takeCalls();
    tap("btn_actionsee_popnotice");

    std::vector<std::string> arguments;
    for (const JavaCall& call : java().takeCalls()) {
        if (!call.arguments.empty()) arguments.push_back(std::get<std::string>(call.arguments[0]));
    }
    EXPECT_THAT(arguments, ElementsAre("VM_MAHJIONG_WEB_SEE", "www.example.org"));
}

TEST_F(LobbyNews, TheBoardShowsThreeNoticesAndCountsTheUnreadOnes) {
    // Of the ids 3, 70000 and 1 in the reply, only 3 is unread. It must not be found inside the
    // 30, so ids are compared whole, and 70000 would become 4464 if cut to 16 bits.
    java().store("NOTICE_READ_IDS", "1,70000,30");
    logIn();
    reply(215, Bytes().u16(5).u16(9).u16(2).u16(3).u32(3).u32(70000).u32(1).text("first", 300).zeros(192 + 1536));
    EXPECT_EQ(text("lbl_tag_notice"), "1");
    tap("btn_notice");
    EXPECT_EQ(node("listview_notice").childCount(), 3);
    EXPECT_EQ(text("txt_notice_title"), "first");
    EXPECT_EQ(image("img_notice_type"), "liebiao (1).png");
    EXPECT_FALSE(shown("img_notice_showcontent"));

    tap("btn_notice_item");
    EXPECT_FALSE(shown("lbl_tag_notice"));
    EXPECT_EQ(java().stored("NOTICE_READ_IDS"), "1,70000,30,3");
}

TEST_F(LobbyNews, ANewMarqueeReplacesTheOldOneAndAnEmptyOneStopsIt) {
    logIn();
    marquee(2, "xy");
    wait(5000);
    const std::size_t nodes = drive::shownNodes().size();
    // The fourth line is beyond the count of 3, so the round is a, b, c and then a again. An
    // unchanged number of nodes shows that the old marquee's are gone.
    marquee(3, "abcd");
    EXPECT_EQ(watch("marqueeText", 60), "abca");
    EXPECT_EQ(drive::shownNodes().size(), nodes);

    marquee(0, "z");
    EXPECT_EQ(watch("marqueeText", 40), "");
}

TEST_F(LobbyNews, NoSpeakerLineIsLostAndOnlySystemLinesComeRoundAgain) {
    logIn();
    configure("lb:4/1/100/0");
    speak(1, "a");
    speak(1, "b");
    // Type 1 is a player's line and 2 the system's. Another type is dropped, and so is an empty
    // line.
    speak(3, "?");
    speak(2, "");
    speak(2, "S");
    speak(1, "a");
    // S overtakes the waiting lines of the players, which then come in order and once each. Only
    // when none of them is left does S repeat.
    EXPECT_EQ(watch("speakerText", 22), "SabaSS");

    tap("btn_labaEnter");
    std::vector<std::string> history;
    for (const engine::Node* row : node("ListView_History").children()) {
        history.push_back(row->get("text_type").text() + row->get("text_info").text());
    }
    EXPECT_THAT(history, ElementsAre("[用户]a", "[用户]b", "[用户]a", "[系统]S"));
}

TEST_F(LobbyNews, ALineIsSentOnlyWhenCheckedAndAffordableTwice) {
    logIn({.beans = 200});
    // The third value is the price of a line. A player with 200 beans may send one and a player
    // with 199 may not, so twice the price of 100 must be there.
    configure("lb:10/3/100/0");
    tap("btn_laba");
    EXPECT_EQ(text("text_expend_score"), "100欢乐豆");
    type("Image_input_bg", "bad");
    EXPECT_EQ(untilRequest(364), Bytes().u16(3).raw("bad").str());
    // A refused text comes back masked and takes the place of what was typed. Sending it then asks
    // nothing of the server.
    reply(365, Bytes().u16(1).u16(3).raw("b*d"));
    tap("btn_send_laba");
    EXPECT_THAT(texts(), Contains("b*d"));
    EXPECT_THAT(m_loginServer.take(), testing::IsEmpty());

    type("Image_input_bg", "hi");
    reply(365, Bytes().u16(0).u16(2).raw("hi"));
    tap("btn_send_laba");
    // The player's name goes ahead of the line and counts in the length: 5 + 1 + 2 = 8 bytes.
    EXPECT_EQ(untilRequest(362), Bytes().u32(kUserId).u16(8).raw("Seven:hi").str());

    reply(363, Bytes().u16(0).u32(0).u32(199));
    tap("btn_laba");
    tap("btn_send_laba");
    EXPECT_EQ(tip(), "老板再发您就破产了，可以充个值先~");
}

TEST_F(LobbyNews, TheSpeakersCoolDownAndAnOrdersWaitEachEndInTheirOwnTime) {
    const auto say = [this] {
        tap("btn_laba");
        type("Image_input_bg", "hi");
        reply(365, Bytes().u16(0).u16(2).raw("hi"));
        tap("btn_send_laba");
    };
    logIn({.beans = 1000});
    // The last value of lb is the cool-down in seconds.
    configure("lb:10/3/100/60|dx2:1/1/1/1/0/0");
    say();
    EXPECT_EQ(untilRequest(362), Bytes().u32(kUserId).u16(8).raw("Seven:hi").str());
    reply(363, Bytes().u16(0).u32(0).u32(900));
    say();
    EXPECT_EQ(tip(), "土豪你太任性啦，喇叭60秒内只允许发一次哟。");
    tap("btn_close_laba");

    // The order's wait of three seconds spans the end of the cool-down.
    wait(58'000);
    tap("btn_mall");
    reply(361, Bytes().u32(0).u32(1).u32(100).zeros(257));
    reply(319, Bytes().u32(1));
    tap("scroll_recahrge/Button_bg");
    tap("Btn_zhifubao");
    // Some 58 of the 60 seconds had gone when the order began, so the cool-down runs out during
    // this wait. Neither may hold up the other: the panel goes within 4.1 seconds, and the next
    // line is sent below.
    untilGone("rechargePanel/subInstallPanel", 4100);
    tap("Button_close_pay");
    tap("btn_back_recharge");

    say();
    EXPECT_EQ(untilRequest(362), Bytes().u32(kUserId).u16(8).raw("Seven:hi").str());
}

}  // namespace
