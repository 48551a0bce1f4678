/*
 * Plays through a room's protocol: logon, seating, the start of a hand, chat, and the ways to
 * leave. sitDown and startHand bring the player to a known point, and the tests then read the
 * heard messages by command and byte offset. Several also compare the balance on the server, since
 * the penalty for leaving is charged there. Time is virtual, so minutes of absence cost a test
 * nothing.
 */
#include "tests/tools/practice/RoomFixture.h"

using namespace testing;

namespace {

class RoomTest : public RoomFixture {
protected:
    static constexpr int kPenalty = 6 * 100;

    void sitDown() {
        logOn(kKindMain);
        askForSeat();
        // Forgets the logon and the seating, so that the tests count just what follows.
        heard.clear();
    }

    void startHand() {
        sitDown();
        say(101, 2);
        wait(1);
        // 100/100 marks the start of a hand. A failed ASSERT leaves this helper alone; the test
        // that called it goes on.
        ASSERT_THAT(all(100, 100), SizeIs(1));
    }
};

TEST_F(RoomTest, AWrongPasswordGetsNoFurther) {
    logOn(kKindMain, "ffffffffffffffffffffffffffffffff");
    askForSeat();
    // The refusal is the one message heard, so the request for a seat went unanswered.
    EXPECT_EQ(takeCommands(), "1/101");
}

TEST_F(RoomTest, TheOwnRecordComesBeforeTheLogonIsCompleteAndAgainAtEveryNewTable) {
    logOn(kKindMain);
    // In a 2/100 record the user id is at byte 4, the chair at 66 and the beans at 72. A chair of
    // 0xFFFF means not seated yet.
    EXPECT_EQ(numberAt(heard.at(0), 4, 4), userId);
    EXPECT_EQ(numberAt(heard.at(0), 66, 2), 0xFFFF);
    EXPECT_EQ(numberAt(heard.at(0), 72, 4), kStartingBeans);
    EXPECT_EQ(takeCommands(), "2/100 1/102 2/302");

    askForSeat();
    // The own chair comes from 2/101, the others from the records of the three bots. Sorting does
    // not matter, but each chair from 0 to 3 must be taken once.
    std::vector chairs{numberAt(last(2, 101), 6, 2)};
    for (const WireMessage& bot : all(2, 100)) chairs.push_back(numberAt(bot, 66, 2));
    EXPECT_THAT(chairs, UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_EQ(takeCommands(), "2/101 2/100 2/100 2/100 101/101 100/120");

    askForSeat();
    EXPECT_EQ(numberAt(heard.at(0), 8), 1) << "left the old table";
    EXPECT_EQ(takeCommands(), "2/101 2/100 2/101 2/100 2/100 2/100 101/101 100/120");
}

TEST_F(RoomTest, APrivateTableNeedsItsPassword) {
    server.desk<practice::GameServers>().setPrivateTables([](std::uint16_t table, std::string_view password) {
        // nullopt turns the player away; a Stakes value lets them in and sets the base score of
        // the table.
        return table == 7 && password == "sesame" ? std::optional(practice::Stakes{.baseScore = 55}) : std::nullopt;
    });
    logOn(kKindMain);
    heard.clear();
    // The byte before the text is the password's length. With 5 the server reads "sesam" and
    // refuses; with 6 it reads the whole word.
    say(2, 5, Bytes().u16(7).u16(0xFFFF).u8(5).raw("sesame"));
    EXPECT_EQ(takeCommands(), "2/103");
    say(2, 5, Bytes().u16(7).u16(0xFFFF).u8(6).raw("sesame"));
    askForTable();
    EXPECT_EQ(numberAt(last(100, 120), 14, 4), 55);
}

TEST_F(RoomTest, APlayerWithNoMoreThanTheMinimumIsNotDealtIn) {
    // Leaves exactly 1000 beans, the boundary case: having just the minimum is not enough.
    server.accounts().addBeans(userId, 1000 - kStartingBeans);
    sitDown();
    say(101, 2);
    wait(5);
    EXPECT_EQ(takeCommands(), "101/300");
}

TEST_F(RoomTest, ChatComesBackUnderTheTrueSenderAndIsAnsweredNowAndThen) {
    sitDown();
    for (int count = 0; count < 20; ++count) {
        // Claims to be user 666; the echo must carry the real userId instead.
        say(2, 200, Bytes().u32(2).u32(3).u32(666).u32(0).text("hi", 128));
        ASSERT_EQ(last(2, 200).payload, Bytes().u32(2).u32(3).u32(userId).u32(0).text("hi", 128).str());
        wait(3);
    }
    // Twenty messages are the echoes. More than 20 but fewer than 40 means that some were
    // answered, but not each one.
    EXPECT_THAT(all(2, 200), SizeIs(AllOf(Gt(20u), Lt(40u))));
}

TEST_F(RoomTest, LeavingCostsThePenaltyOnlyDuringAHand) {
    sitDown();
    say(2, 4);
    EXPECT_EQ(score().beans, kStartingBeans);

    startHand();
    // Asking for another seat in mid-hand is refused with 100/106, or it would be a free way out
    // of a losing hand.
    askForSeat();
    EXPECT_THAT(all(100, 106), SizeIs(1)) << "a change of table is no way out";
    say(2, 4);
    EXPECT_EQ(numberAt(last(100, 113), 0), 3);
    // 1,000,000 - 600 leaves 999,400 beans, and the last field of the score counts one.
    EXPECT_THAT(score(), FieldsAre(kStartingBeans - kPenalty, 0, 0, 0, 1));
}

TEST_F(RoomTest, NobodyLosesMoreThanTheyHave) {
    server.desk<practice::GameServers>().setPrivateTables(
        [](std::uint16_t, std::string_view) { return practice::Stakes{.baseScore = kStartingBeans}; });
    logOn(kKindMain);
    say(2, 5, Bytes().u16(7).u16(0xFFFF).u8(0));
    const int chair = numberAt(last(2, 101), 6, 2);
    say(101, 2);
    wait(1);
    say(2, 4);
    // The results lie eight bytes apart by chair, so chair 2 is read at 133 + 16 = 149. The loss
    // stops at the balance.
    EXPECT_EQ(numberAt(last(100, 113), 133 + 8 * chair, 4), -kStartingBeans);
    EXPECT_EQ(score().beans, 0);
}

TEST_F(RoomTest, StayingAwayForTwoMinutesCountsAsLeaving) {
    startHand();
    client.reset();
    wait(119);
    // 119 seconds are still free; the next two pass the limit of 120 and bring the penalty.
    EXPECT_EQ(score().beans, kStartingBeans);
    wait(2);
    EXPECT_EQ(score().beans, kStartingBeans - kPenalty);
    logOn(kKindMain);
    EXPECT_EQ(numberAt(last(2, 100), 66, 2), 0xFFFF);
}

TEST_F(RoomTest, TheAdministratorRemovesWithoutAPenalty) {
    startHand();
    visit().remove();
    wait(1);
    EXPECT_EQ(numberAt(last(10, 100), 0, 2), 0x4003);
    client.reset();
    // Well past the two minutes that cost an absent player the penalty, to show that a removed
    // player no longer counts as away.
    wait(200);
    EXPECT_EQ(score().beans, kStartingBeans);
}

TEST_F(RoomTest, ALineCanGoSilentOrBeCutAfterSoManyMessages) {
    sitDown();
    visit().line().goSilent();
    askForTable();
    EXPECT_EQ(takeCommands(), "");

    sitDown();
    // Each request for a table brings two messages, so two requests would bring four. The cut lets
    // three through.
    visit().line().cut(3);
    askForTable();
    askForTable();
    EXPECT_EQ(takeCommands(), "101/101 100/120 101/101");
}

}  // namespace
