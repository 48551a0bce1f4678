/*
 * Tests the bull card game, first its hand and payment rules as plain functions, then whole rounds
 * played through the server. The fixture rigs the bots' bids, the cards and the moment of arrival,
 * so results can be worked out by hand. A round is followed by counting messages: the first 104
 * opens the bidding, the second the betting and the third the showing of hands. Seats are counted
 * from the player's own chair, because the server decides where the player sits.
 */
#include "tests/tools/practice/RoomFixture.h"

using namespace testing;
using namespace practice;
using bull::Hand;

namespace {

// Diamonds are 1 to 13; clubs, hearts and spades add 13, 26 and 39.
constexpr Hand kNothing{1, 2, 4, 11, 12};
// Three tens make 30, and the two aces left over count 2.
constexpr Hand kBullTwo{14, 27, 10, 23, 36};
// 3, 7 and a king make 20, leaving 5 and 3 for a bull of 8.
constexpr Hand kBullEight{3, 7, 13, 5, 16};
// King, queen and jack make 30, and 6 with the 4 of clubs makes a full ten.
constexpr Hand kFull{52, 51, 50, 6, 17};

// The cases sit on the borders between types. Five court cards give 11, but a single 10 among them
// gives only 10. Four aces and a 5 add up to 9 and still count as four alike, 12. Five small cards
// adding up to 10 give 13, while a total of 11 with no bull gives 0.
TEST(BullsTest, Types) {
    const std::pair<Hand, int> cases[] = {
        {kNothing, 0},
        {kBullTwo, 2},
        {kBullEight, 8},
        {{9, 22, 2, 8, 6}, 4},
        {kFull, 10},
        {{10, 11, 12, 13, 24}, 10},
        {{25, 11, 12, 13, 24}, 11},
        {{11, 24, 37, 50, 13}, 12},
        {{1, 14, 27, 40, 5}, 12},
        {{1, 14, 2, 15, 4}, 13},
        {{1, 14, 2, 3, 4}, 0},
    };
    for (const auto& [hand, type] : cases) EXPECT_EQ(bull::typeOf(hand), type) << PrintToString(hand);
    // The three cards that make a multiple of ten come first, here 9 + 9 + 2 = 20, then the pair
    // that gives the type.
    EXPECT_THAT(bull::arranged({8, 9, 6, 22, 2}), ElementsAre(9, 22, 2, 8, 6));
}

TEST(BullsTest, TheTypeDecidesThenTheHighestCardThenItsSuit) {
    EXPECT_TRUE(bull::beats(kBullTwo, kNothing));
    // Neither hand has a bull, so the king beats the queen. In the next line both have a queen,
    // and clubs outrank diamonds.
    EXPECT_TRUE(bull::beats({14, 15, 17, 24, 13}, kNothing));
    EXPECT_TRUE(bull::beats({14, 15, 17, 24, 25}, kNothing));
    EXPECT_FALSE(bull::beats(kNothing, {14, 15, 17, 24, 25}));
}

TEST(BullsTest, NobodyPaysMoreThanTheyHaveAndABankerWhoRunsOutPaysEqualShares) {
    bull::Round round{.banker = 0};
    round.seats[0] = {.beans = 10'000, .cards = kBullTwo, .bid = 2};
    round.seats[1] = {.beans = 300, .cards = kNothing, .bet = 25};
    round.seats[2] = {.beans = 1, .cards = kBullEight, .bet = 5};
    round.seats[4] = {.beans = 1, .cards = kFull, .bet = 10};
    // With a unit of 10 and a bid of 2, seat 1 owes 10 * 2 * 25 = 500 but has only 300. Seat 2
    // wins 10 * 2 * 5 doubled for its eight, and seat 4 wins 10 * 2 * 10 tripled for its ten.
    // Holding a single bean does not limit what a seat can win.
    EXPECT_THAT(round.scores(10), ElementsAre(-500, -300, 200, 0, 600));
    round.seats[0].beans = 100;
    // The banker now has 100 plus the 300 taken in, against 800 owed, so each winner gets half.
    EXPECT_THAT(round.scores(10), ElementsAre(-100, -300, 100, 0, 300));
}

class BullGameTest : public RoomFixture {
protected:
    BullRigging& rigging() { return server.desk<GameServers>().bullRigging(); }
    int chair(int seat = 0) { return (visit().table()->playerChair() + seat) % 5; }

    void sitDown() {
        logOn(kKindBull);
        askForSeat();
    }

    void waitFor(std::uint16_t sub, std::size_t count = 1) {
        // Gives up after 240 quarter seconds, a minute of waiting. Messages are counted from the
        // last time heard was emptied, not from this call.
        for (int tries = 0; all(100, sub).size() < count; ++tries) {
            ASSERT_LT(tries, 240) << "no message " << sub;
            wait(0.25);
        }
    }

    void playUntilBidding() {
        sitDown();
        heard.clear();
        say(101, 2);
        waitFor(104);
    }

    /// The subs of the game messages heard since the last call.
    std::string takeSubs() {
        std::erase_if(heard, [](const WireMessage& message) { return message.main != 100; });
        std::string subs;
        for (const WireMessage& message : std::exchange(heard, {})) subs += std::to_string(message.sub) + ' ';
        return subs;
    }
};

TEST_F(BullGameTest, ARoundRunsInOrderAndIsPaid) {
    // The bot bids belong to seats 1 to 4. Seats 1 and 3 tie at 3, and the draw settles on seat 3.
    rigging() = {.botBids = {{3, 0, 3, 1}}, .draw = 3, .hands = {kFull, kNothing, kBullTwo, kBullEight}};
    playUntilBidding();
    EXPECT_EQ(last(100, 102).payload.substr(1), Bytes().u8(4).u8(52).u8(51).u8(50).u8(6).str());
    say(100, 202, Bytes().u8(chair()).u32(25));  // too early
    say(100, 201, Bytes().u8(chair()).u32(2));
    say(100, 201, Bytes().u8(chair()).u32(4));  // too late
    waitFor(104, 2);
    EXPECT_EQ(last(100, 105).payload, Bytes().u8(chair(3)).u32(3).str());
    say(100, 202, Bytes().u8(chair()).u32(15));
    waitFor(104, 3);
    wait(5);
    EXPECT_THAT(all(100, 108), IsEmpty()) << "the bots open after the player";
    say(100, 203, Bytes().u8(chair()));
    waitFor(101);

    // Unit 10, the banker's bid of 3, the player's bet of 15 and three times for a full bull make
    // 1350, less the fee of 10.
    constexpr int kWin = 10 * 3 * 15 * 3 - 10;
    EXPECT_EQ(numberAt(last(100, 101), 31 + chair()), 1);
    EXPECT_EQ(numberAt(last(100, 101), 36 + 4 * chair(), 4), kWin);
    EXPECT_EQ(score().beans, kStartingBeans + kWin);
    // Five bids and four bets prove that the early bet and the second bid were dropped, as the
    // banker does not bet.
    EXPECT_EQ(takeSubs(),
              "100 102 104 201 201 201 201 201 105 104 202 202 202 202 103 104 "
              "108 111 108 111 108 111 108 111 108 111 101 ");
}

TEST_F(BullGameTest, BidsAndBetsOutOfBoundsAreCutDown) {
    server.accounts().addBeans(userId, 5999 - kStartingBeans);
    rigging().botBids = {4, 0, 0, 0};
    playUntilBidding();
    // The chair in the message is somebody else's, yet the answer carries the player's own, so the
    // sender is known by the connection.
    say(100, 201, Bytes().u8(chair(1)).u32(0xFFFFFFFF));
    EXPECT_EQ(last(100, 201).payload, Bytes().u8(chair()).u32(2).str());
    waitFor(104, 2);
    say(100, 202, Bytes().u8(chair()).u32(1000));
    EXPECT_EQ(last(100, 202).payload, Bytes().u8(chair()).u32(5).str());
}

TEST_F(BullGameTest, RoundsGoOnWithoutADecisionAndOnlyTheFeesLeaveTheTable) {
    sitDown();
    for (int round = 0; round < 20; ++round) {
        heard.clear();
        say(101, 2);
        waitFor(101);
        int sum = 0;
        for (int at = 0; at < 5; ++at) sum += numberAt(last(100, 101), 36 + 4 * at, 4);
        // What the seats win and lose cancels out, so only the five fees of 10 remain.
        ASSERT_EQ(sum, -5 * 10);
    }
}

TEST_F(BullGameTest, WhoComesBackGetsTheRoundSoFarAndNoSecondBet) {
    rigging().botBids = {0, 2, 0, 0};
    playUntilBidding();
    waitFor(104, 2);
    say(100, 202, Bytes().u8(chair()).u32(20));
    client.reset();
    wait(60);
    logOn(kKindBull);
    askForTable();

    const WireMessage snapshot = last(100, 107);
    // The leading 2 is the same value a spectator's snapshot carries on arriving at kBetting, and
    // the banker's chair follows it.
    EXPECT_EQ(snapshot.payload.substr(0, 5), Bytes().u8(2).u8(chair(2)).u8(0).u16(10).str());
    EXPECT_EQ(numberAt(snapshot, 5 + chair(2)), 2);
    EXPECT_EQ(numberAt(snapshot, 5 + chair()), 20);
    EXPECT_THAT(numberAt(last(100, 104), 0), Not(AnyOf(100, chair())));
    EXPECT_EQ(takeSubs(), "204 107 102 104 202 ");
    waitFor(101);
}

TEST_F(BullGameTest, ARoundThatIsLeftIsPlayedOutAtTheLeast) {
    rigging() = {.botBids = {{2, 0, 0, 0}}, .hands = {kNothing, kBullEight}};
    playUntilBidding();
    say(2, 4);
    // The player holds nothing against a bull of 8, so the least bet of 5 costs 10 * 2 * 5 * 2 =
    // 200, plus the fee of 10.
    EXPECT_THAT(score(), FieldsAre(kStartingBeans - 10 * 2 * 5 * 2 - 10, 0, 0, 0, 1));
}

TEST_F(BullGameTest, ASpectatorGetsNoCardsAndIsDealtInOnceTheResultIsCleared) {
    rigging().arrival = DouNiu::kBetting;
    sitDown();
    EXPECT_EQ(numberAt(last(100, 110), 0), 2);
    EXPECT_EQ(numberAt(last(100, 110), 11 + chair()), 0);
    EXPECT_EQ(numberAt(last(100, 110), 11 + chair(1)), 3);
    say(101, 2);
    waitFor(101);
    wait(6);
    // Three bets and four openings, one fewer of each than in a full round, show that the
    // newcomer's seat took no part.
    EXPECT_EQ(takeSubs(), "204 110 109 202 202 202 108 111 108 111 108 111 108 111 101 ");
    EXPECT_EQ(score().beans, kStartingBeans);
    // takeSubs() has emptied the list, so this 102 must be a new deal.
    waitFor(102);
}

}  // namespace
