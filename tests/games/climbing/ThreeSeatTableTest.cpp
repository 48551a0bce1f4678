/*
 * Plays a scripted server against the three-player table and checks what the client shows, sounds
 * and sends back. The fixture seats the player on chair 2, and each test then feeds in raw
 * messages whose fields follow a fixed byte order. Node names use locations instead of chairs:
 * chair 2 is location 1, chair 1 is location 0 and chair 0 is location 2. Reading the sent
 * messages or the sounds also empties that list, so a check covers just what came since the one
 * before.
 */
#include "tests/games/climbing/ScriptedClimbing.h"

using climbing::Read;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class ThreeSeats : public ScriptedClimbing {
protected:
    // 34 cards, so that the six bottom cards bring the hand to 40, the size of a card field here.
    static constexpr std::string_view kFullHand = "3333 4444 5555 6666 7777 8888 9999 TTTT JJ";

    void SetUp() override {
        sitDownAt(kKindThree);
        game(120, Bytes().zeros(9).u32(70));
        game(100, Bytes().zeros(6));
    }

    bool bottomIsFaceDown() { return node("bottomCards").children().at(0)->imageName() == "smallCard_e03.png"; }

    /// Chair 1 is the banker and has a pair of 8s on the table; chair 0 has passed and is offline.
    Bytes snapshot(int phase) {
        // The arrays of three go by chair and are filled up with zeros, so {1} marks chair 0
        // alone. The 12 ends up on the clock, 500 in text_difen, 25 in text_benlunfen and the last
        // 30 in the own text_zhuafen_1.
        Bytes record;
        record.u8(phase).u8(2).u8(12).u8(1).u8(2).u8(9).u16(500).u8(25).u16(2).array({9, 9, 9}, 3);
        record.array({1}, 3).array({1}, 3).array({0, 0, 1}, 3).array({9, 9, 9, 9, 9, 9}, 6).zeros(12).zeros(120);
        return record.raw(field("")).raw(field("8s 8")).raw(field("")).array({10, 20, 30}, 3);
    }
};

TEST_F(ThreeSeats, TheBankerTakesTheBottomCardsWhichShowForTenSeconds) {
    deal(kFullHand);
    EXPECT_TRUE(bottomIsFaceDown());
    EXPECT_FALSE(shown("GameConfigPanel3"));
    shot("bottomBacks");

    // Chairs count from one in this message, so 3 is chair 2. It gives no seconds and ends in 1,
    // where turn() ends in 0, and the hard button must stay away.
    game(102, Bytes().u8(3).u32(0).u32(1).u16(1));
    EXPECT_THAT(tags(), UnorderedElementsAre("zhaungjia_1"));
    EXPECT_FALSE(shown("hardBtn"));
    EXPECT_EQ(heard("m_hou"), 1);

    game(105, Bytes().u8(3).raw(field("Q W 3s A K 2", 6)));
    EXPECT_EQ(row("bottomCards"), "QW3sAK2");
    EXPECT_FALSE(bottomIsFaceDown());
    EXPECT_EQ(handText(), "W2AKQJJTTTT9999888877776666555544443s3333");
    // 39 steps of 29 and one whole card of 118 make 1249 for the 40 cards.
    EXPECT_EQ(drive::ownHand().size().width, 39 * 29 + 118);
    shot("forty");

    wait(9900);
    EXPECT_TRUE(shown("bottomCards"));
    until("text_difen", 1200);
    EXPECT_EQ(text("text_difen"), "70");
    EXPECT_FALSE(shown("bottomCards"));
    EXPECT_FALSE(shown("tipLabel"));
}

TEST_F(ThreeSeats, SendsItsRequestsByteForByte) {
    deal("3 7 7s");
    turn(kOwnChair, 1);
    tap("btn_hard");
    EXPECT_EQ(sent(), just(116, Bytes().u8(2).u8(1)));
    game(116, Bytes().u8(2).u8(1));
    EXPECT_THAT(tags(), UnorderedElementsAre("yingpai_1"));

    turn(kOwnChair);
    pick(Read("7 7s"));
    tap("btn_outCard");
    EXPECT_EQ(sent(), just(115, Bytes().u8(2).u8(2).u16(0).u8(2).array({46, 7}, 40).zeros(8)));
    game(115, outCard(1, "A", 1));
    turn(kOwnChair);
    tap("btn_donot");
    // A pass is the same message with zeros after the chair: 1 byte of count, 2 of padding, 1 of
    // type, 40 of cards and 8 more make 52.
    EXPECT_EQ(sent(), just(115, Bytes().u8(2).zeros(52)));

    tap("btn_tuoguan");
    EXPECT_EQ(sent(), just(117, Bytes().u8(2).u8(1)));
    game(117, Bytes().u8(2).u8(0));
    EXPECT_EQ(clockAt(1), "20");

    game(117, Bytes().u8(2).u8(1));
    // The own chair's entry turns 1, and the client calls off the trust by itself and hides the
    // panel before any answer.
    game(112, Bytes().array({0, 0, 1}, 3));
    EXPECT_EQ(sent(), just(117, Bytes().u8(2).u8(0)));
    EXPECT_FALSE(shown("tuoguanPanel"));
}

/// The server's own countdown takes the own clock while no turn runs on it, and its end means nothing: the table
/// neither leaves nor waits for a message.
TEST_F(ThreeSeats, TheServersCountdownGivesWayToTheTurnsAndItsEndMeansNothing) {
    const auto countdown = [this](int seconds) { game(122, Bytes().u8(1).u16(seconds)); };
    deal("3 4");
    turn(kOwnChair);
    countdown(9);
    EXPECT_EQ(clockAt(1), "20") << "the turn keeps its clock";

    // Chair 1's 60 seconds outlast the wait below, so the own clock is free and the countdown is
    // what runs out during it.
    turn(1, 2, 60);
    countdown(3);
    EXPECT_EQ(clockAt(1), "03");
    wait(15'000);
    EXPECT_EQ(scene(), SCENE_DAGONG3);

    game(113, Bytes().u8(1).zeros(5).raw(field("")).raw(field("")).raw(field("")).zeros(27));
    countdown(5);
    EXPECT_EQ(clockAt(1), "15") << "the ready clock keeps its place";
    status(kUserId, kOwnChair, kReady);
    countdown(5);
    EXPECT_EQ(clockAt(1), "05");
    wait(7'000);
    EXPECT_EQ(scene(), SCENE_DAGONG3);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(ThreeSeats, ADealChangesOnlyTheOwnHandAndOnlyByCardsThatItHolds) {
    deal(kFullHand);
    game(101, Bytes().u8(0).u8(1).u8(1).raw(field("A")));
    // Flag 2 takes cards away. One J and one 3 go, the A and W that the hand lacks are passed
    // over, and 34 cards become 32.
    deal("J A 3 W", 2);
    EXPECT_EQ(handText(), "JTTTT999988887777666655554444333");
    EXPECT_LE(drive::ownHand().size().width, 1280);
}

TEST_F(ThreeSeats, OneMessageCarriesCountsPointsOrTrickPoints) {
    deal("3");
    const auto info = [this](int kind) {
        // All fields are filled each time and the kind decides which are used: after kind 1 the
        // 300 must not show yet.
        game(124, Bytes().u8(kind).u8(15).array({7, 8, 1}, 3).u16(300).u16(5).u16(0));
    };
    info(1);
    EXPECT_EQ(text("text_cardNum_2"), "7");
    EXPECT_EQ(text("text_zhuafen_2"), "0");
    info(2);
    EXPECT_EQ(text("text_zhuafen_2"), "300");
    info(3);
    EXPECT_EQ(text("text_benlunfen"), "15");

    game(125, Bytes().u8(25).u32(9));
    EXPECT_EQ(text("textTask"), "以4个及以上的连对结尾");
    game(126, Bytes().u8(0).u16(0).u32(0).u32(5));
    EXPECT_EQ(text("TaskTipText"), "恭喜玩家P0完成特殊牌型送话费任务，获得5点金豆");
}

TEST_F(ThreeSeats, TheSnapshotRestoresEitherPhase) {
    reconnect();
    game(106, snapshot(2));
    EXPECT_THAT(tags(), UnorderedElementsAre("zhaungjia_0", "duanxian_2", "buchu_2", "tuoguan_1"));
    EXPECT_EQ(sent(), just(117, Bytes().u8(2).u8(1)));
    EXPECT_EQ(row("playedCards_0"), "88s");
    EXPECT_EQ(clockAt(2), "12");
    EXPECT_TRUE(shown("text_difen"));
    EXPECT_EQ(text("text_difen"), "500");
    EXPECT_EQ(text("text_benlunfen"), "25");
    EXPECT_EQ(text("text_zhuafen_1"), "30");

    deal("7 7 9 9", 3);
    turn(kOwnChair);
    // The pair of 8s from the snapshot is the play to beat, so the hint passes over 77 and picks
    // 99.
    tap("btn_option");
    EXPECT_EQ(selectedText(), "99");

    game(112, Bytes().array({1, 2, 0}, 3));
    EXPECT_EQ(heard("m_jiefeng"), 1) << "the first finisher is old news";

    reconnect();
    game(106, snapshot(1));
    EXPECT_TRUE(shown("bottomCards"));
    EXPECT_TRUE(bottomIsFaceDown());
    EXPECT_FALSE(shown("tag_zhaungjia_0"));
}

TEST_F(ThreeSeats, ASnapshotCallsOffWhatTheEndOfTheLastHandLeftToDo) {
    tap("btn_gameSet");
    tap("check_autoReady");
    tap("btn_sort");  // any touch beside the settings closes them
    Bytes record;
    record.u8(1).u8(0).u32(1).raw(field("")).raw(field("")).raw(field("")).array({1, 0, 1}, 3);
    game(113, record.u32(100).u32(0).u32(-200).u32(0).u32(100).u32(0));
    // The end's panel and the automatic ready must still be pending when the snapshot comes, or
    // there would be nothing to call off.
    wait(500);

    game(106, snapshot(2));
    EXPECT_EQ(sent(), just(117, Bytes().u8(2).u8(1)));
    EXPECT_EQ(clockAt(1), "") << "the ready clock is the last hand's";
    wait(4'000);
    EXPECT_FALSE(shown("endPanel"));
    EXPECT_THAT(sent(), IsEmpty()) << "no ready during the hand";
    EXPECT_EQ(row("playedCards_0"), "88s");
}

TEST_F(ThreeSeats, EveryKindOfEndFillsThePanelAndEndsTrusteeship) {
    const auto end = [this](int kind) {
        Bytes record;
        record.u8(kind).u8(9).u32(4).raw(field("3 A 9")).raw(field("")).raw(field("K")).array({0, 1, 0}, 3);
        // Each chair has its score and then its running total; the totals of -1 make a mix-up of
        // the two visible.
        game(113, record.u32(-100).u32(-1).u32(250).u32(-1).u32(-150).u32(-1));
    };
    game(117, Bytes().u8(2).u8(1));
    end(0);
    EXPECT_EQ(sent(), just(117, Bytes().u8(2).u8(0)));
    EXPECT_EQ(heard("snd_lost"), 1);
    until("losePanel");
    EXPECT_EQ(row("shownCards_2"), "3A9");
    EXPECT_EQ(text("text_endFanShu"), "干直拱x4");
    EXPECT_EQ(text("loseNum"), "150");
    EXPECT_EQ(text("text_endBeanNum_0"), "+250");
    shot("lost3");

    // The first end has already ended the trust, so a second one sends nothing. Kind 2 shows no
    // multiplier, though the 4 is sent again.
    end(2);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(text("text_endFanShu"), "逃跑");
    EXPECT_EQ(text("loseNum"), "150") << "this hand's score, not the running total";
}

TEST_F(ThreeSeats, AWonHandIsCalledOutInTheOwnVoice) {
    Bytes record;
    record.u8(1).u8(0).u32(1).raw(field("")).raw(field("5 T 5")).raw(field("")).array({1, 0, 1}, 3);
    game(113, record.u32(100).u32(0).u32(-200).u32(0).u32(100).u32(0));
    EXPECT_EQ(heard("m_win"), 1);
    EXPECT_EQ(heard("lost"), 0);
    until("winPanel");
    EXPECT_FALSE(shown("losePanel"));
    EXPECT_EQ(text("text_endFanShu"), "半拱x1");
    EXPECT_EQ(text("getNum"), "100");
    EXPECT_EQ(text("text_endBeanNum_0"), "-200");
    EXPECT_EQ(image("btn_end_close"), "btn_close01.png");
    EXPECT_EQ(row("shownCards_0"), "5T5");
    shot("won3");
}

/// The own hand must not be taken for over because a status came without its byte.
TEST_F(ThreeSeats, AStatusFrameWithoutItsByteChangesNothing) {
    deal("3 4");
    turn(kOwnChair);
    // Taken for a zero, the missing byte would bring up the ready button, as the real zero below
    // does.
    fromServer(101, 101);
    EXPECT_TRUE(shown("gameBtn"));
    EXPECT_FALSE(shown("btn_ready"));

    fromServer(101, 101, Bytes().u8(0));
    EXPECT_TRUE(shown("btn_ready"));
}

}  // namespace
