/*
 * Plays scripted hands at four-seat tables: records built with Bytes go in as server messages, and
 * the tests read back the shown nodes, the sounds and the requests the client sends. sent()
 * returns what was sent since it was last asked, so the steps within a test build on each other
 * and cannot be reordered freely. Node names end in a screen place, not a chair: with the own
 * chair 2 at place 1, chairs 1, 3 and 0 are at 0, 2 and 3. MainTable covers the main kind, and the
 * later tests cover what differs between kinds.
 */
#include "runtime/platform/SysFunc.h"
#include "tests/games/climbing/ScriptedClimbing.h"

using climbing::Read;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class FourSeats : public ScriptedClimbing {
protected:
    // penalty is the multiple of the base score named in the question on leaving, so 3 gives 3倍.
    // The 9s are filler that no expectation reads.
    void configure(int options, int baseScore, int penalty) {
        game(120, Bytes().u32(9).u32(options).u32(9).u16(9).u32(baseScore).u32(penalty));
    }

    /// The own chair wins 300. Chair 0 keeps a 3, an ace and a 9, held the king bomb, and chair 3 two sevens of a kind.
    Bytes endRecord(int kind, int flags, std::string_view fiveTenKs = "") {
        Bytes record;
        // The flags go out as masked bits, one byte each: flags 3 becomes 1, 2, 0.
        record.u8(kind).u8(flags & 1).u8(flags & 2).u8(flags & 4).u8(1).u32(2);
        record.raw(field("3 A 9")).raw(field("")).raw(field("")).raw(field("K"));
        record.array({0, 1, 1, 0}, 4).array({0, 0, 0, 2}, 4).array({0, 1, 0, 0}, 4).raw(fiveTenKs).u32(-1);
        // Scores stand in chair order, so chair 0's -200 is looked for at place 3 and the own 300
        // at place 1.
        for (int score : {-200, 0, 300, -100}) record.u32(score).u32(-1);
        return record;
    }

    /// Chair 1 is the banker and has a pair of 8s on the table, chair 3 has passed, chair 0 is the partner.
    Bytes snapshot(int phase, int turnChair, int lastPlusOne, int roarerPlusOne, int ownTrust = 0) {
        Bytes record;
        // Turn, last player and roarer travel as chair + 1, which leaves 0 for nobody: lastPlusOne
        // 2 is chair 1.
        record.u16(kOwnChair).u8(phase).u8(2).u8(12).u8(turnChair + 1).u8(lastPlusOne).u8(9).u8(54).u8(roarerPlusOne);
        record.u8(roarerPlusOne ? 0 : 1).array({0, 0, 0, 1}, 4).u32(-1).array({1}, 4).u16(0).u8(ownTrust).u8(0);
        record.zeros(108).raw(field("")).raw(field("8s 8")).raw(field("")).raw(field("")).array({0, 1}, 4);
        // The four u32 after the zeros are totals by chair, 1000 for the own one. Then come the 25
        // of textBenlunfen and the text_zhuafen values, 200 for chair 3.
        record.zeros(16).u32(0).u32(0).u32(1000).u32(0).u32(25).array({10, 20, 30, 200}, 4).u32(2);
        return record;
    }
};

class MainTable : public FourSeats {
protected:
    void SetUp() override { sitDownAt(kKindMain); }
};

TEST_F(MainTable, SendsItsRequestsByteForByte) {
    tap("btn_changeTable");
    EXPECT_EQ(sent(), (Messages{{2, 1, Bytes().u32(-1).u16(0).str()}, {101, 1, Bytes().u8(0).str()}}));
    EXPECT_EQ(clockAt(1), "15");
    fromServer(101, 101, Bytes().u8(0));
    EXPECT_FALSE(shown("btn_ready")) << "not before the new seat is known";
    status(kUserId, kOwnChair, kSeated);
    tap("btn_ready");
    EXPECT_EQ(sent(), (Messages{{101, 2, ""}}));

    deal("3 7 7s w");
    turn(kOwnChair, 1);
    tap("btn_hard");
    EXPECT_EQ(sent(), just(116, Bytes().u8(2).u8(1)));
    turn(kOwnChair, 1);
    tap("btn_donotHard");
    EXPECT_EQ(sent(), just(116, Bytes().u8(2).u8(0)));

    turn(kOwnChair);
    pick(Read("7 w 7s"));
    tap("btn_outCard");
    // The cards go out in the order w 7s 7, not as they were picked. 1 + 1 + 2 + 1 + 27 + 8 makes
    // 40 bytes, the same length as the pass below.
    EXPECT_EQ(sent(), just(115, Bytes().u8(2).u8(3).u16(0).u8(3).array({53, 46, 7}, 27).zeros(8)));
    EXPECT_FALSE(shown("gameBtn"));
    EXPECT_EQ(hand().size(), 4u) << "the cards stay until the server has accepted them";

    // Passing needs a play to beat; on a lead btn_donot is disabled.
    game(115, outCard(1, "A", 1));
    turn(kOwnChair);
    tap("btn_donot");
    EXPECT_EQ(sent(), just(115, Bytes().u8(2).zeros(39)));

    tap("btn_tuoguan");
    EXPECT_EQ(sent(), just(117, Bytes().u8(2).u8(1).u32(0)));
    // The panel follows the server's 117, not the tap, so it is still hidden here.
    EXPECT_FALSE(shown("tuoguanPanel"));
    game(117, Bytes().u8(2).u8(1).u32(0));
    tap("tuoguanPanel");
    EXPECT_EQ(sent(), just(117, Bytes().u8(2).u8(0).u32(0)));
    game(117, Bytes().u8(2).u8(0).u32(0));
    EXPECT_EQ(clockAt(1), "17");
}

/// 硬牌 and 不硬 stand where 出牌 and 提示 come: a second tap on the roar does not play the cards.
TEST_F(MainTable, ThePlayButtonsThatComeWhereTheRoarButtonsWereTakeNoTapAtFirst) {
    deal("3 7 7s w");
    turn(kOwnChair, 1);
    tap("btn_hard");
    EXPECT_EQ(sent(), just(116, Bytes().u8(2).u8(1)));
    // Sent directly, because after turn() the other tests can tap at once, which would miss the
    // settling time checked here.
    game(102, Bytes().u8(kOwnChair + 1).u32(20).u32(2));
    pick(Read("3"));
    tap("btn_outCard");
    EXPECT_THAT(sent(), IsEmpty());
    wait(ButtonRows::kSettleMs);
    tap("btn_outCard");
    EXPECT_EQ(sent(), just(115, Bytes().u8(2).u8(1).u16(0).u8(1).array({3}, 27).zeros(8)));
}

TEST_F(MainTable, SendsNothingThatTheRulesRefuse) {
    deal("3 4 9 9");
    turn(kOwnChair);
    EXPECT_FALSE(enabled("btn_donot"));
    for (const char* cards : {"", "3 4"}) {
        pick(Read(cards));
        tap("btn_outCard");
        EXPECT_TRUE(shown("hint_norule"));
        // Without this wait, the second round could pass on the hint left over from the first.
        untilGone("hint_norule", 1600);
    }

    // As the last send shows, 9 9 is what is left to play. It cannot beat T T, but once 107 has
    // cleared the table the same tap plays it.
    pick(Read("3 4 9 9"));
    game(115, outCard(1, "T T", 2));
    turn(kOwnChair);
    EXPECT_TRUE(enabled("btn_donot"));
    tap("btn_outCard");
    EXPECT_THAT(sent(), IsEmpty());

    game(107, Bytes().u8(0));
    EXPECT_EQ(row("playedCards_0"), "");
    tap("btn_outCard");
    EXPECT_EQ(sent(), just(115, outCard(2, "9 9", 2)));
}

TEST_F(MainTable, HintsComeRoundAgainAndPassWhenThereIsNone) {
    deal("3 9 Q");
    game(115, outCard(1, "8", 1));
    turn(kOwnChair);
    for (const char* expected : {"9", "Q", "9"}) {
        tap("btn_option");
        EXPECT_EQ(selectedText(), expected);
    }
    // A new turn starts the hints afresh: going on from the last 9 would give Q.
    turn(kOwnChair);
    tap("btn_option");
    EXPECT_EQ(selectedText(), "9");
    EXPECT_THAT(sent(), IsEmpty());

    game(115, outCard(1, "2", 1));
    turn(kOwnChair);
    tap("btn_option");
    EXPECT_TRUE(shown("hint_pass"));
    EXPECT_EQ(sent(), just(115, outCard(2)));
}

TEST_F(MainTable, SortsAndArrangesWithoutLosingACardThatIsStillBeingDealt) {
    game(100, Bytes().u32(0).u8(9).raw(field("3 5 4 4 4 4 K 2 W")));
    // Tapped before the nine cards have all been dealt; the wait then lets the deal finish, and
    // none may be missing.
    tap("btn_sort");
    wait(500);
    EXPECT_EQ(handText(), "5K4444W23");
    tap("btn_sort");
    EXPECT_EQ(handText(), "W2K544443");
    pick(Read("3 K"));
    tap("btn_arrange");
    EXPECT_EQ(handText(), "K3W254444");

    game(100, Bytes().u16(0).u8(1).u8(0).u8(9).raw(field("3 5 4 4 4 4 K 2 W")));
    // The 3 is played while the deal still runs, so the finished hand must have eight cards and
    // not bring the 3 back.
    game(115, outCard(2, "3", 1));
    wait(500);
    EXPECT_EQ(handText(), "W2K54444");
    EXPECT_EQ(row("playedCards_1"), "3");
}

TEST_F(MainTable, AShrinkingHandSpreadsOutAndKeepsItsSelection) {
    deal("333344446666777788889999 J Q K");
    // 27 cards make 26 steps of 43 plus one full card of 118; with 23 left, the step grows to 50.
    EXPECT_EQ(drive::ownHand().size().width, 26 * 43 + 118);
    game(115, outCard(2, "3333", 7));
    pick(Read("J"));
    // Card counts by chair: chair 1 is down to one card, which brings up the warning at place 0.
    game(110, Bytes().u32(27).u32(1).u32(23).u32(27));
    EXPECT_EQ(drive::ownHand().size().width, 22 * 50 + 118);
    EXPECT_EQ(selectedText(), "J");
    EXPECT_EQ(node("warningNode_0").childCount(), 1u);

    // With 2 as second argument the deal must leave the 23 cards and chair 1's count alone.
    deal("A", 2);
    EXPECT_EQ(hand().size(), 23u);
    EXPECT_EQ(text("text_cardNum_0"), "1");
}

TEST_F(MainTable, MarksFollowTheHand) {
    deal("3 As");
    game(116, Bytes().u8(0).u8(0));
    game(116, Bytes().u8(1).u8(1));
    EXPECT_THAT(tags(), UnorderedElementsAre("buyingpai_3", "yingpai_0", "hard_0"));

    turn(kOwnChair, 1);
    game(116, Bytes().u8(kOwnChair).u8(0));
    EXPECT_FALSE(shown("btn_hard")) << "the server has answered for the player";

    deal("3 As");
    game(116, Bytes().u8(0).u8(0));
    // The 4 is chair 3 plus one, hence the banker's mark at place 2. Card 40 is the As in the own
    // hand, which brings up the hint.
    game(105, Bytes().u8(0).u8(4).u8(40));
    EXPECT_TRUE(shown("hintminji"));
    game(114, Bytes().u8(2).u8(0).u8(2));
    game(115, outCard(1));
    EXPECT_THAT(tags(), UnorderedElementsAre("zhaungjia_2", "mingji_1", "buchu_0"));

    turn(1);
    // Finishing places by chair: chair 0 is third and chair 3 first, while 0 and 4 give no mark.
    game(112, Bytes().u8(1).array({3, 0, 4, 1}, 4));
    EXPECT_THAT(tags(), UnorderedElementsAre("zhaungjia_2", "mingji_1", "order3_3", "order1_2"));
    EXPECT_EQ(heard("m_jiefeng"), 1);
    // Count 3 with four cards: the 2 is left out and the rest is shown sorted.
    game(119, Bytes().u8(0).u8(3).raw(field("4 w K 2")));
    EXPECT_EQ(row("shownCards_3"), "wK4");
}

TEST_F(MainTable, TheSnapshotRestoresAHandInPlay) {
    reconnect();
    game(106, snapshot(2, 0, 2, 0));
    EXPECT_THAT(tags(), UnorderedElementsAre("zhaungjia_0", "mingji_3", "duanxian_3", "buchu_2"));
    EXPECT_EQ(row("playedCards_0"), "88s");
    EXPECT_EQ(image("calledCard"), "S_Card_e02.png");
    EXPECT_EQ(clockAt(3), "12");
    EXPECT_TRUE(shown("textBenlunfen"));
    EXPECT_EQ(text("textBenlunfen"), "25");
    EXPECT_EQ(text("text_zhuafen_2"), "200");
    EXPECT_THAT(sent(), IsEmpty());

    deal("7 7 9 9", 1);
    turn(kOwnChair);
    tap("btn_option");
    EXPECT_EQ(selectedText(), "99");

    reconnect();
    // Nobody has played last, so the 8s in the record are nothing to beat and the hint below may
    // be 77. Chair 1's roar replaces the banker's and partner's marks.
    game(106, snapshot(2, kOwnChair, 0, 2, 1));
    EXPECT_THAT(tags(), UnorderedElementsAre("hard_0", "duanxian_3", "buchu_2", "tuoguan_1"));
    EXPECT_EQ(clockAt(1), "");
    EXPECT_FALSE(shown("textBenlunfen"));
    EXPECT_EQ(sent(), just(117, Bytes().u8(2).u8(1).u32(0)));
    deal("7 7 9 9", 1);
    turn(kOwnChair);
    tap("btn_option");
    EXPECT_EQ(selectedText(), "77");

    reconnect();
    // Phase 1 is the roar: the 8s in the record must not appear on the table.
    game(106, snapshot(1, kOwnChair, 0, 0));
    EXPECT_TRUE(shown("tag_buyingpai_0"));
    EXPECT_EQ(clockAt(1), "12");
    EXPECT_EQ(row("playedCards_0"), "");
}

TEST_F(MainTable, AHandThatEndedDuringAnOutageLeavesNothingToBeat) {
    deal("3 4");
    game(115, outCard(1, "2", 1));
    reconnect(kSeated);
    tap("btn_ready");
    deal("3 4");
    turn(kOwnChair);
    // Had chair 1's 2 outlived the reconnect, no card could beat it and the hint would pass
    // instead.
    tap("btn_option");
    EXPECT_EQ(selectedText(), "3");
}

TEST_F(MainTable, TheEndRecordFillsThePanelAndTheStoredBalance) {
    configure(0, 50, 3);
    deal("3");
    game(113, endRecord(1, 0));
    EXPECT_EQ(heard("snd_m_win"), 1);
    EXPECT_EQ(row("shownCards_3"), "A93");
    EXPECT_EQ(clockAt(1), "15");
    EXPECT_FALSE(shown("endPanel"));

    until("winPanel", 2100);
    EXPECT_EQ(text("text_endFanShu"), "直拱x2");
    EXPECT_EQ(text("text_endDiFen"), "50");
    EXPECT_EQ(text("getNum"), "300");
    EXPECT_EQ(text("text_enduserName_3"), "P0");
    EXPECT_EQ(text("text_endBeanNum_3"), "-200");
    EXPECT_EQ(text("text_endBeanNum_0"), "+0");
    for (const char* key : {"KW_DATA_CUR_TYPESCORE", "KW_DATA_CUR_GAMERICH"}) {
        EXPECT_EQ(SysFunc::LoadStringData(key), "4321");
    }
    // Longer than the 4100 ms after which auto-ready has asked, so without that setting the client
    // stays silent.
    wait(5000);
    EXPECT_THAT(sent(), IsEmpty());

    game(113, endRecord(4, 0));
    EXPECT_EQ(heard("win"), 0);
}

TEST_F(MainTable, APlayThatNothingAnswersIsADeadConnection) {
    deal("3 4");
    turn(kOwnChair);
    pick(Read("3"));
    tap("btn_outCard");
    EXPECT_EQ(sent().size(), 1u);
    // 19,900 and then 200 ms enclose a limit of about 20 seconds after the play.
    wait(19'900);
    EXPECT_TRUE(m_gameServer.connected());
    EXPECT_EQ(text("tipLabel"), "您的网络不给力，请稍候……");
    wait(200);
    EXPECT_FALSE(m_gameServer.connected());
    EXPECT_EQ(text("tipLabel"), "系统检测到您网络不稳定");
    reconnect();
    EXPECT_EQ(m_gameServer.connections(), 2);
}

/// The end record is lost with the connection; the record at the logon holds the hand's result.
TEST_F(MainTable, AHandThatEndedWhileThePlayerWasAwayLeavesTheBalanceOfTheLogon) {
    deal("3");
    // No 113 arrives here, so the new balance can only come from this logon.
    reconnect(kSeated, 4'621);
    for (const char* key : {"KW_DATA_CUR_TYPESCORE", "KW_DATA_CUR_GAMERICH"}) {
        EXPECT_EQ(SysFunc::LoadStringData(key), "4621");
    }
    EXPECT_EQ(text("text_endAllBeanNum"), "4621");
    tap("img_face_1");
    EXPECT_EQ(text("text_playerBeanNum"), "4621");
}

TEST_F(MainTable, AutoReadyAsksOnceAndNeverDuringTheNextHand) {
    tap("btn_gameSet");
    tap("check_autoReady");
    tap("btn_sort");  // any touch beside the settings closes them
    const Messages ready = {{101, 2, ""}};

    deal("3");
    game(113, endRecord(1, 0));
    wait(4100);
    EXPECT_EQ(sent(), ready);
    EXPECT_FALSE(shown("endPanel"));
    EXPECT_EQ(clockAt(1), "");
    EXPECT_THAT(hand(), IsEmpty());

    game(113, endRecord(1, 0));
    until("endPanel");
    tap("btn_end_onceMore");
    // The tap has already asked; the countdown running out must not send a second request.
    wait(4100);
    EXPECT_EQ(sent(), ready);

    game(113, endRecord(1, 0));
    // The next hand starts before the countdown ends and has to cancel it, along with the end
    // panel.
    deal("4");
    wait(4100);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_FALSE(shown("endPanel"));
    EXPECT_EQ(handText(), "4");
}

struct Variant {
    int kind;
    std::string_view task17;
    std::string_view calledCard;
    // True where the options and penalty of record 120 take effect; the base score is shown for
    // all three kinds.
    bool obeysConfig;
};

class FourSeatGame : public FourSeats, public testing::WithParamInterface<Variant> {};

INSTANTIATE_TEST_SUITE_P(Kinds, FourSeatGame,
                         testing::Values(Variant{kKindMain, "首次打出KA连对", "S_Card_a01.png", true},
                                         Variant{kKindSY, "第一个打出KA连对", "S_Card_a01.png", false},
                                         Variant{kKindTS, "第一个打出KA连对", "smallCard_a01.png", false}),
                         [](const auto& test) { return std::to_string(test.param.kind); });

TEST_P(FourSeatGame, HasItsOwnTextsAndSettings) {
    sitDownAt(GetParam().kind);
    configure(1, 50, 3);
    deal("3");
    game(105, Bytes().u8(0).u8(1).u8(1));
    EXPECT_EQ(image("calledCard"), GetParam().calledCard);
    EXPECT_EQ(text("textDifen"), "50");
    EXPECT_EQ(shown("btn_change"), !GetParam().obeysConfig);
    tap("btn_exitGameRoom");
    EXPECT_EQ(text("Text_query_leave_2") == "离开将扣除您3倍底分，是否真的退出？", GetParam().obeysConfig);

    game(122, Bytes().u8(17).u32(80));
    EXPECT_EQ(text("Text_Task_Info"), std::string(GetParam().task17) + "奖励80金豆");
    // Differs from the next record only in the third byte: with 1 no text appears, with 0 it names
    // P3 and the 5.
    game(123, Bytes().u8(3).u8(0).u8(1).u32(0).u32(5));
    EXPECT_FALSE(shown("Text_Task"));
    game(123, Bytes().u8(3).u8(0).u8(0).u32(0).u32(5));
    EXPECT_EQ(text("Text_Task"), "恭喜玩家P3完成特殊牌型送话费任务，获得5点金豆");
}

TEST_F(FourSeats, TheSYEndRecordCountsSpecialBombs) {
    sitDownAt(kKindSY);
    // Sent twice so that a running total would show +600 instead of +300.
    game(113, endRecord(1, 3));
    game(113, endRecord(1, 3));
    until("winPanel");
    EXPECT_EQ(row("shownCards_3"), "3A9");
    EXPECT_EQ(text("text_endFanShu"), "清×2");
    EXPECT_EQ(text("text_tian_3"), "x1");
    EXPECT_EQ(text("text_7x_2"), "x2");
    EXPECT_EQ(text("text_8x_0"), "x1");
    EXPECT_EQ(text("text_endBeanNum_1"), "+300") << "this hand's score, not the running total";
}

TEST_F(FourSeats, TheTSEndRecordIsLongerAndShowsTotalsThatASnapshotReplaces) {
    sitDownAt(kKindTS);
    // Four more u32 stand before the scores than in the other kinds' record.
    const Bytes record = endRecord(2, 0, Bytes().u32(0).u32(4).u32(0).u32(0));
    game(113, record);
    game(113, record);
    until("winPanel");
    EXPECT_EQ(row("shownCards_3"), "3A9");
    EXPECT_EQ(text("text_endFanShu"), "硬牌x4");
    EXPECT_EQ(text("510k_0_1"), "x4");
    EXPECT_EQ(text("text_endBeanNum_1"), "+600");

    reconnect();
    // The snapshot's 1000 replaces the 600 added up so far, and the next record makes it 1300.
    game(106, snapshot(2, 0, 0, 0));
    game(113, record);
    EXPECT_EQ(text("text_endBeanNum_1"), "+1300");
}

}  // namespace
