/*
 * Plays the lobby's news through the real client against the practice server: notices, the daily
 * pop-up and speaker lines. The tests begin once the marquee text is up. What must outlast a login
 * is checked by dropping the login connection and logging in again, and what the client remembers
 * is read from the Java side's store. Later steps build on the beans, read marks and dates that
 * earlier ones left.
 */
#include "tests/journeys/Journey.h"
#include "tests/tools/practice/PracticeClient.h"

namespace {

class News : public Journey {
protected:
    void SetUp() override { until("marqueeText"); }

    /// Has the client dial and log in again, as it does by itself after a lost connection.
    void reconnect() {
        // The connections are closed from the server's end, so the client has to notice the loss
        // itself. Its message box must be up before the confirm button can be tapped.
        for (practice::Peer& peer : practiceServer().login().listener().peers()) peer.close();
        until("msgBoxNode");
        tap("btn_msg_confirm");
        wait(12'000);
    }

    // An accepted line closes the page and a refused one leaves it open, so after a refusal the
    // caller can tap send again without reopening it.
    void say(std::string_view line) {
        tap("btn_laba");
        type("Image_input_bg", line);
        wait(100);
        tap("btn_send_laba");
        wait(100);
    }
};

TEST_F(News, NoticesStayReadOnceTheyWereOpened) {
    until("lbl_tag_notice");
    EXPECT_EQ(text("lbl_tag_notice"), "3");
    tap("btn_notice");
    // The folded height is the measure for both taps: the panel must grow beyond it, then return
    // to exactly this value.
    const float closedHeight = node("item_panel").size().height;
    EXPECT_EQ(image("btn_notice_item"), "liebiao (6).png");
    shot("notices");

    tap("btn_notice_item");
    EXPECT_GT(node("item_panel").size().height, closedHeight);
    EXPECT_EQ(image("img_notice_showcontent"), "liebiao (4).png");
    shot("notice-open");
    tap("btn_notice_item");
    EXPECT_EQ(node("item_panel").size().height, closedHeight);
    EXPECT_EQ(text("lbl_tag_notice"), "2");
    EXPECT_EQ(java().stored("NOTICE_READ_IDS"), "103");
    tap("btn_back_notice");

    // After the new login the count is still 2, not 3, and the row has picture 7 instead of the
    // unread 6.
    reconnect();
    EXPECT_EQ(text("lbl_tag_notice"), "2");
    tap("btn_notice");
    EXPECT_EQ(image("btn_notice_item"), "liebiao (7).png");
}

TEST_F(News, ThePopNoticeComesOnceADayFromTheSecondDayOn) {
    wait(1000);
    EXPECT_FALSE(shown("popNoticeNode"));

    practiceServer().schedule().skipDays(1);
    reconnect();
    shot("pop-notice");
    tap("btn_actionsee_popnotice");
    EXPECT_TRUE(shown("activityLayer"));
    tap("btn_back_acvity");
    reconnect();
    EXPECT_FALSE(shown("popNoticeNode"));

    // Only the Java side's date moves here, not the server's day, and that alone brings the pop-up
    // back. The date is stored with a padded month: 2024, 5, 21 becomes 20240521.
    java().setCalendar({2024, 5, 21});
    reconnect();
    tap("btn_close_popnotice");
    EXPECT_FALSE(shown("popNoticeNode"));
    EXPECT_EQ(java().stored("KW_QX_POPNOTICE_DATE"), "20240521");
}

TEST_F(News, ASpeakerLineIsPaidForShownAndNotRepeatedInTheCoolDown) {
    say("不要外挂");
    EXPECT_EQ(text("lbl_tips"), "发送成功!");
    EXPECT_EQ(text("beanNum"), "19500");
    EXPECT_FALSE(shown("theLabaNode"));

    // The last two characters come back starred, so this is the server's wording and not an echo
    // of what was typed.
    const std::string line = "游客100001:不要**";
    until([&] { return text("speakerText") == line; });
    wait(1500);
    shot("bands");

    say("再来一句");
    EXPECT_EQ(text("lbl_tips"), "土豪你太任性啦，喇叭30秒内只允许发一次哟。");
    EXPECT_EQ(text("ListView_History/text_type") + text("ListView_History/text_info"), "[用户]" + line);
    // Just past the 30 seconds. The balance goes from 19500 to 19000, one charge of 500 for two
    // sends, so the refused one cost nothing.
    wait(31'000);
    shot("speaker");
    tap("btn_send_laba");
    wait(100);
    EXPECT_EQ(text("beanNum"), "19000");
}

TEST_F(News, TheOwnLineIsShownInTheLobbyAndFollowsThePlayerToATable) {
    say("谁来一局");
    const auto lineIsUp = [&] { return shown("speakerText") && text("speakerText") == "游客100001:谁来一局"; };
    until(lineIsUp);
    enter(997);
    until("btn_ready");
    tap("btn_ready");
    until(lineIsUp);
    EXPECT_EQ(scene(), SCENE_MAIN);
    wait(1500);
    shot("own-line-at-table");
}

TEST_F(News, AnotherPlayersLineReachesTheTable) {
    wait(15'000);  // for the lobby's own lines, which would go first
    enter(997);
    until("btn_ready");

    PracticeClient other(practiceServer());
    other.registerGuest();
    // The 5 is the byte length of hello and must change with the text.
    other.ask(4, 362, Bytes().u32(100002).u16(5).raw("hello"));
    tap("btn_ready");
    until([&] { return shown("speakerText") && text("speakerText") == "hello"; });
    wait(1500);
    shot("speaker-at-table");
}

}  // namespace
