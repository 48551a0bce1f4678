/*
 * Plays the server's part at a four-seat table and checks what its tables show around the game:
 * seats, player card, chat, speaker lines, settings, title bar and clock. Most tests begin with
 * sitDown, then send server records or tap controls, and compare the screen, the stored settings
 * or the messages sent. Time moves on through wait and the until helpers, so their order decides
 * what has already run out.
 */
#include "engine/widgets/Slider.h"
#include "runtime/session/GameDataCache.h"
#include "tests/games/table/ScriptedTable.h"

using namespace testing;

namespace {

/// The own chair is 2 of four.
class CommonPanel : public ScriptedTable {
protected:
    void sitDown() {
        openTable(kKindMain);
        sitAt(2);
        // The byte 0 is the status of a table that waits for its players.
        fromServer(101, 101, Bytes().u8(0));
        status(kUserId, 2, kReady);
    }

    /// By location; "" for a hidden seat.
    std::vector<std::string> names() {
        // Walks the locations on the screen, not the chairs. A chair's location is its distance
        // from the own chair plus one, modulo four, which keeps the player at location 1.
        std::vector<std::string> seen;
        for (char location : {'0', '1', '2', '3'}) {
            const std::string name = std::string("text_playerName_") + location;
            seen.push_back(shown(name) ? text(name) : "");
        }
        return seen;
    }

    // The value depends on the kind: the number of a face for 1, of a phrase for 2, and the length
    // of the typed text in bytes for 3. The text field takes 128 bytes whatever the kind.
    static std::string chat(int value, int kind, std::uint32_t sender, std::string_view words = "") {
        return Bytes().u16(value).zeros(2).u32(kind).u32(sender).zeros(4).text(words, 128).str();
    }

    // Goes through the panel as a player would, so it also covers opening it and switching to the
    // typing page.
    void say(std::string_view words) {
        tap("btn_message");
        tap("btn_chat_chat");
        type("input_bg", words);
        tap("btn_sendChat");
    }

    void announce(int type, std::string_view words) { fromServer(2, 302, Bytes().u16(type).zeros(2).raw(words).u8(0)); }
    std::string speaker() { return shown("speakerText") ? text("speakerText") : ""; }
};

TEST_F(CommonPanel, SeatsTurnWithTheOwnChairAndChairsBeyondTheTableAreNowhere) {
    sitDown();
    // The name arrives in GBK and must be shown as 小美. From chair 2, chair 0 lies at location 3
    // and chair 1 at location 0.
    comes({.id = 20, .chair = 0, .status = kReady, .nickname = "\xd0\xa1\xc3\xc0", .gender = '0'});
    comes({.id = 21, .chair = 1, .nickname = "Bo"});
    // Taken modulo four, both 4 and 300 would land on chair 0 and overwrite the player there.
    for (int chair : {4, 300, kUnseated}) {
        comes({.id = 22, .chair = chair, .status = kReady, .nickname = "Stray"});
        for (int change : {kSeated, kReady, kOffline}) status(22, chair, change);
    }
    EXPECT_THAT(names(), ElementsAre("Bo", "Seven", "", "小美"));
    EXPECT_EQ(image("img_face_3"), "player06.png");
    status(21, 1, kOffline);
    EXPECT_THAT(shownOf({"tag_ready_0", "tag_duanxian_0", "tag_ready_3"}),
                ElementsAre("tag_duanxian_0", "tag_ready_3"));

    status(21, kUnseated, kLeft);
    EXPECT_THAT(names(), ElementsAre("", "Seven", "", "小美"));
    // The whole table turns with the player: seen from chair 3, chair 0 moves from location 3 to
    // 2, and its ready mark goes with it.
    status(kUserId, 3, kSeated);
    EXPECT_THAT(names(), ElementsAre("", "Seven", "小美", ""));
    EXPECT_THAT(shownOf({"tag_ready_1", "tag_ready_2", "btn_ready"}), ElementsAre("tag_ready_2", "btn_ready"));
    // Without a valid own chair no location can be worked out, so even the known players vanish.
    status(kUserId, 9'000, kSeated);
    EXPECT_THAT(names(), Each(""));
}

TEST_F(CommonPanel, ATappedSeatShowsItsPlayersCardForAMoment) {
    sitDown();
    tap("player_1");
    // No games have been played yet, so the share has no total to divide by and must come out as
    // 0.
    EXPECT_EQ(text("text_playerWinning"), "0%");

    comes({.id = 20, .chair = 3, .nickname = "Ada", .gender = '0'});
    // The total is 300 million games with the fled ones counted in, so 200 million won is 66% and
    // 10 million fled is 3%, both rounded down. Multiplied by 100, the wins no longer fit in 32
    // bits.
    scores({.id = 20, .beans = 777, .won = 200'000'000, .lost = 90'000'000, .fled = 10'000'000});
    tap("player_2");
    EXPECT_TRUE(shown("playerInfoPanel"));
    EXPECT_THAT(texts(), IsSupersetOf({"777", "66%", "3%"}));
    EXPECT_EQ(image("img_playerInfoSexV2"), "xb_nv.png");
    untilGone("playerInfoPanel", 2'100);
}

TEST_F(CommonPanel, ChatGoesOutAsItsRecordAndEachKindRestsByItself) {
    sitDown();
    tap("btn_message");
    tap("qiaopihuaListView/9");
    tap("btn_message");
    tap("btn_face_chat");
    tap("face_13");
    // Goes out right after a phrase and a face, since each kind has its own pause. The record
    // names the full length of 130 but carries 127 letters, as the field's last byte ends the
    // text.
    say(std::string(130, 'x'));
    EXPECT_THAT(sent(), ElementsAre(WireMessage{2, 200, chat(9, 2, kUserId)}, WireMessage{2, 200, chat(13, 1, kUserId)},
                                    WireMessage{2, 200, chat(130, 3, kUserId, std::string(127, 'x'))}));

    wait(4'000);
    // Blank text is not sent, and the next line is still within the pause that the long text
    // began.
    say("  ");
    say("too soon");
    EXPECT_EQ(text("passingTip"), "您的操作太频繁了，请休息一下。");
    wait(4'000);
    EXPECT_EQ(drive::findNode("passingTip"), nullptr);
    say("你好");
    // The length is in UTF-8 bytes: two characters of three bytes each make 6.
    EXPECT_THAT(sent(), ElementsAre(WireMessage{2, 200, chat(6, 3, kUserId, "你好")}));
}

TEST_F(CommonPanel, ChatIsShownAtItsSendersSeatUnlessItMakesNoSense) {
    sitDown();
    comes({.id = 20, .chair = 3, .nickname = "Ada", .gender = '0'});
    // Empties the list of sounds, so that the one read later holds just the two voices.
    sounds();
    // In turn: a sender who is not at the table, a phrase number below the range and one above it,
    // a face past the last one, 13, and an unknown kind.
    for (const std::string& nonsense :
         {chat(1, 3, 99, "stranger"), chat(-1, 2, 20), chat(500, 2, 20), chat(14, 1, 20), chat(1, 4, 20)}) {
        fromServer(2, 200, nonsense);
    }
    EXPECT_THAT(shownOf({"talkNode_2", "emotion"}), IsEmpty());

    fromServer(2, 200, chat(2, 3, 20, "hi"));
    EXPECT_EQ(text("talkMsg_2"), "hi");
    EXPECT_EQ(node("chatBg_2").size().width, 110);
    // The same phrase comes from both players, so a difference in sound can come only from the
    // speaker's gender.
    fromServer(2, 200, chat(0, 2, 20));
    fromServer(2, 200, chat(0, 2, kUserId));
    const auto voices = sounds();
    EXPECT_THAT(voices, ElementsAre(_, Ne(voices.at(0)))) << "a woman's and a man's";
    fromServer(2, 200, chat(13, 1, 20));
    wait(100);
    EXPECT_THAT(image("player_2/emotion"), StartsWith("E13 ("));
    wait(3'600);
    EXPECT_THAT(shownOf({"talkNode_2", "emotion"}), IsEmpty());

    tap("btn_message");
    tap("btn_chat_chat");
    EXPECT_EQ(text("chatHistroyList/Text_chat_2"), "Ada:hi");
    // Tapping a line of the history takes it over for sending without the name before it: "Ada:hi"
    // goes out as "hi".
    tap("chatHistroy");
    tap("btn_sendChat");
    EXPECT_THAT(sent(), ElementsAre(WireMessage{2, 200, chat(2, 3, kUserId, "hi")}));
}

TEST_F(CommonPanel, SpeakerLinesTakeTurnsWithTheSystemsFirst) {
    sitDown();
    GameDataCache::sharedCache()->m_iSpeakerShowSeconds = 6;
    GameDataCache::sharedCache()->m_iSpeakerRepeatCount = 6;
    // Taken before any line is announced, so that nodes left behind by the lines show up as a
    // higher count at the end.
    const std::size_t nodes = node("speakerBar").parent()->childCount();
    // The three lines take 4.5 of the 6 seconds that the first one may stay, so it must not be
    // displaced. The system line comes last but is shown before the waiting user line.
    for (auto [type, words] : {std::pair{1, "first"}, {1, "user"}, {2, "system"}}) {
        announce(type, words);
        wait(1'500);
        EXPECT_EQ(speaker(), "first");
    }
    shot("table-speaker");
    until([&] { return speaker() == "system"; }, 3'000);
    until([&] { return speaker() == "user"; }, 2'000);
    untilGone("speakerBar", 2'000);
    EXPECT_EQ(node("speakerBar").parent()->childCount(), nodes) << "the countdowns are gone";

    fromServer(101, 300, Bytes().zeros(4).raw("\xb9\xa7\xcf\xb2"));
    EXPECT_TRUE(shown("Text_Task"));
    EXPECT_EQ(text("Text_Task"), "恭喜");
}

TEST_F(CommonPanel, SettingsAreReadAndStored) {
    untilScene(SCENE_BASE);
    // Stored before the table opens, so the slider must take its position from the store.
    java().store("KW_DATA_MUSIC", "70");
    sitDown();
    tap("btn_gameSet");
    auto& music = dynamic_cast<engine::Slider&>(node("slider_music"));
    EXPECT_EQ(music.percent(), 70);

    tap("check_autoReady");
    tap("check_playAnimation");
    music.slideTo(0);
    // The music is at zero but the effects are not, so the flag is still 0. It turns to 1 once
    // both sliders are at zero.
    EXPECT_EQ(java().stored("KW_QX_MUSIC_OFF"), "0");
    dynamic_cast<engine::Slider&>(node("slider_effect")).slideTo(0);
    for (auto [key, value] : {std::pair{"KW_DATA_AUTO_START", "1"},
                              {"KW_DATA_ANIMATE", "0"},
                              {"KW_DATA_MUSIC", "0"},
                              {"KW_DATA_EFFECT", "0"},
                              {"KW_QX_MUSIC_OFF", "1"},
                              {"QXHaveMusic", "1"}}) {
        EXPECT_EQ(java().stored(key), value) << key;
    }
    // A tap on a seat outside the dialog closes it.
    tap("player_1");
    EXPECT_FALSE(shown("settingDlg"));
}

TEST_F(CommonPanel, TheTitleBarComesBackByItselfAndTheTimeIsReadOnceAMinute) {
    sitDown();
    // Positions grow upwards, so a bar that has been pulled away has a larger y than this.
    const float restingY = node("LayerPanel").position().y;
    announce(2, "news");
    tap("btn_change");
    wait(600);
    EXPECT_GT(node("LayerPanel").position().y, restingY);
    EXPECT_TRUE(shown("TaskPanel"));
    const engine::Rect task = node("TaskPanel").worldRect();
    EXPECT_LE(task.y + task.height, node("speakerBar").worldRect().y) << "the task comes down clear of the speaker";
    const engine::Rect time = node("timeOfDay").worldRect();
    EXPECT_LE(time.y + time.height, node("speakerBar").worldRect().y) << "the time stands clear of the speaker";
    EXPECT_GE(task.y, node("img_face_3").worldRect().y + node("img_face_3").worldRect().height - 2)
        << "and no further than the top seat";
    wait(6'000);
    EXPECT_NEAR(node("LayerPanel").position().y, restingY, 0.01);

    java().setCalendar({2024, 5, 20, 9, 4, 30});
    // With the waits above, not quite a minute has passed since the table opened, so the old time
    // must still stand. The next five seconds complete the minute.
    wait(50'000);
    EXPECT_EQ(text("timeOfDay"), "12:00");
    wait(5'000);
    EXPECT_EQ(text("timeOfDay"), "9:05");
}

}  // namespace
