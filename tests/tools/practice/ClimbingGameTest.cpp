/*
 * Plays the climbing card games through the server as a client that knows only what it is sent.
 * Messages collect in heard; catchUp() feeds each new one to follow(), which keeps the player's
 * cards, the cards to beat and the question being asked. awaitTurn() lets time pass until the
 * player is asked something, and move() answers it. A Layout holds the numbers in which the games
 * differ, so the same tests run on all four. Other tests rig the deal to check payments, partners
 * and bombs.
 */
#include <numeric>

#include "tests/tools/practice/RoomFixture.h"
#include "tools/practice/climbing/ClimbingGame.h"

using namespace testing;
using climbing::Cards;
using practice::ClimbingGame;

namespace {

/// Where one game's messages keep what these tests read.
struct Layout {
    int kind;
    practice::Variant (*variant)();
    // The number of card slots kept for one hand, empty ones included.
    int seats, places;
    std::uint16_t dealSub;
    // The offset of the count byte, with the cards straight after it, and the number of cards each
    // seat is dealt. Four hands of 27 use up two decks of 54; three hands of 34 leave six over.
    int dealCountAt, dealt;
    int endSize, endHandsAt, endScoresAt;
};

const Layout kMain{kKindMain, practice::mainVariant, 4, 27, 100, 4, 27, 165, 9, 133};
const Layout kThree{kKindThree, practice::threePlayerVariant, 3, 40, 101, 2, 34, 153, 6, 129};
const Layout kSY{kKindSY, practice::syVariant, 4, 27, 100, 4, 27, 165, 9, 133};
const Layout kTS{kKindTS, practice::tsVariant, 4, 27, 100, 4, 27, 181, 9, 149};

/// A player who knows only what the messages say, and plays the first hint.
class ClimbingGameTest : public RoomFixture {
protected:
    static Cards cardsAt(const WireMessage& message, int offset, int count) {
        Cards found(message.payload.begin() + offset, message.payload.begin() + offset + count);
        // Cards run from 1 to 54, so a 0 marks an unused slot.
        std::erase(found, 0);
        return found;
    }

    void sitDown(const Layout& game) {
        layout = game;
        logOn(game.kind);
        askForSeat();
        chair = numberAt(last(2, 101), 6, 2);
    }

    void getReady() {
        heard.clear();
        // followed is an index into heard, so the two have to be reset together.
        followed = 0;
        table.clear();
        say(101, 2);
    }

    void deal(const Layout& game, ClimbingGame::Deal rigged) {
        sitDown(game);
        // The rigging must come before getReady(), as it applies to the next hand dealt. The cast
        // to a reference throws if the table runs some other game.
        dynamic_cast<ClimbingGame&>(visit().table()->game()).rigNextHand(std::move(rigged));
        getReady();
    }

    void comeBack() {
        logOn(layout.kind);
        followed = 0;
        // Forgets the old question, so a turn after coming back can only stem from what the server
        // sends again.
        phaseAsked = 0;
        askForTable();
    }

    void follow(const WireMessage& message) {
        const bool three = layout.seats == 3;
        if (message.sub == layout.dealSub) {
            cards = cardsAt(message, layout.dealCountAt + 1, numberAt(message, layout.dealCountAt));
        } else if (message.sub == 105 && three && numberAt(message, 0) == chair + 1) {
            // In the game for three, the six cards left over go to the banker. Messages 102 and
            // 105 count players from 1, so they are compared with chair + 1, while 115 uses the
            // chair itself.
            std::ranges::copy(cardsAt(message, 1, 6), std::back_inserter(cards));
        } else if (message.sub == 102) {
            // A turn given to anybody else sets this back to 0, so an old question cannot be
            // answered late.
            phaseAsked = numberAt(message, 0) == chair + 1 && numberAt(message, 1, 4) > 0 ? numberAt(message, 5, 4) : 0;
        } else if (message.sub == 107) {
            table.clear();
        } else if (message.sub == 106) {
            const int lastPlayer = numberAt(message, three ? 4 : 6) - 1;
            table.clear();
            if (lastPlayer >= 0)
                table = cardsAt(message, (three ? 161 : 135) + lastPlayer * layout.places, layout.places);
            // A count of 0 is a pass, which leaves the table as it was.
            tableType = numberAt(message, three ? 9 : 287, 2);
        } else if (message.sub == 115 && numberAt(message, 1) > 0) {
            const Cards played = cardsAt(message, 5, layout.places);
            // Runs the shared rules on the table as it stood before this play and expects the type
            // the server announced, so the check must come before table is replaced.
            EXPECT_EQ(layout.variant().rules.CanOut(table, played, tableType), numberAt(message, 4));
            table = played;
            tableType = numberAt(message, 4);
            if (numberAt(message, 0) != chair) return;
            // Two decks are in play, so a card can be held twice. Erasing through find takes out
            // one copy, where std::erase would take both.
            for (const auto card : played) cards.erase(std::ranges::find(cards, card));
        }
    }

    void catchUp() {
        // Each message is followed exactly once; a second pass would take the same played cards
        // out of the hand again.
        for (; followed < heard.size(); ++followed) {
            if (heard[followed].main == 100) follow(heard[followed]);
        }
    }

    /// False when the hand ends first.
    bool awaitTurn() {
        // Allows 8000 quarter seconds, that is 2000 s of waiting, before the hand counts as
        // stalled.
        for (int quarters = 0; quarters < 8000; ++quarters) {
            catchUp();
            if (phaseAsked != 0) return true;
            if (!heard.empty() && heard.back().main == 100 && heard.back().sub == 113) return false;
            wait(0.25);
        }
        throw std::runtime_error("the hand has stalled");
    }

    void play(const Cards& chosen) {
        phaseAsked = 0;
        const std::string bytes(chosen.begin(), chosen.end());
        // Chair, count and three zeros make up the five bytes that follow() skips when it reads a
        // play. No cards at all means a pass.
        say(100, 115, Bytes().u8(chair).u8(chosen.size()).zeros(3).text(bytes, layout.places + 8));
    }

    void move(bool roar = false) {
        // Question 1 asks whether to roar; any other asks for cards. The exchange clears the
        // question, so awaitTurn() has to wait for a new one.
        if (std::exchange(phaseAsked, 0) == 1) return say(100, 116, Bytes().u8(chair).u8(roar));
        const auto hints = layout.variant().rules.GetHints(cards, table, tableType);
        play(hints.empty() ? Cards() : hints.front().cards);
    }

    void playOut(bool roar = false) {
        while (awaitTurn()) move(roar);
    }

    /// From the player's own on, in order of play.
    std::vector<int> scores() {
        std::vector<int> found;
        for (int step = 0; step < layout.seats; ++step) {
            // The scores lie 8 bytes apart in order of chair. With chair 2 of 4, the chairs are
            // read as 2, 3, 0, 1.
            found.push_back(numberAt(last(100, 113), layout.endScoresAt + 8 * ((chair + step) % layout.seats), 4));
        }
        return found;
    }

    Layout layout = kMain;
    int chair = 0;
    Cards cards;
    Cards table;
    int tableType = 0;
    int phaseAsked = 0;
    std::size_t followed = 0;
};

class EveryClimbingGame : public ClimbingGameTest, public WithParamInterface<Layout> {};
INSTANTIATE_TEST_SUITE_P(Practice, EveryClimbingGame, Values(kMain, kThree, kSY, kTS),
                         [](const auto& game) { return std::to_string(game.param.kind); });

TEST_P(EveryClimbingGame, WholeHandsAccountForEveryCardAndBean) {
    sitDown(GetParam());
    int beans = kStartingBeans;
    for (int hand = 0; hand < 12; ++hand) {
        getReady();
        // The player roars in hands 3, 7 and 11, so both ways of playing are covered.
        playOut(hand % 4 == 3);
        ASSERT_EQ(numberAt(all(100, layout.dealSub).at(0), layout.dealCountAt), layout.dealt);
        const WireMessage end = last(100, 113);
        ASSERT_THAT(end.payload, SizeIs(layout.endSize));

        // Cards left in hand at the end plus all cards played must give both decks, each card
        // exactly twice. Passes add nothing.
        Cards deck = cardsAt(end, layout.endHandsAt, layout.seats * layout.places);
        for (const auto& played : all(100, 115)) {
            std::ranges::copy(cardsAt(played, 5, layout.places), std::back_inserter(deck));
        }
        for (int card = 1; card <= 54; ++card) ASSERT_EQ(std::ranges::count(deck, card), 2) << card;

        const std::vector<int> results = scores();
        const int prizes = 100 * all(100, layout.seats == 3 ? 126 : 123).size();
        // Payments between players cancel out; what is left over is 100 for each prize message.
        EXPECT_EQ(std::reduce(results.begin(), results.end()), prizes);
        // The expected total is carried from hand to hand, so a hand booked wrongly shows at once.
        EXPECT_EQ(score().beans, beans += results.front());
    }
    EXPECT_EQ(score().gamesPlayed(), 12);
}

TEST_P(EveryClimbingGame, APlayerWhoIsCutOffComesBackToTheSameCardsAndTurn) {
    sitDown(GetParam());
    getReady();
    while (awaitTurn()) {
        const auto before = std::tuple(cards, table, phaseAsked);
        visit().line().cut();
        // Longer than the 16.5 s after which the server takes over from a connected player, yet
        // the turn must still be open on return.
        wait(30);
        // Wrong values on purpose: the comparison below can then succeed only if the messages
        // restored the cards and the table.
        cards = table = {1};
        comeBack();
        ASSERT_EQ(numberAt(heard.at(0), 66, 2), chair);
        ASSERT_EQ(numberAt(heard.at(0), 68), 5);
        ASSERT_EQ(numberAt(last(101, 101), 0), 100);
        catchUp();
        ASSERT_EQ(std::tie(cards, table, phaseAsked), before);
        move();
    }
    EXPECT_EQ(score().beans, kStartingBeans + scores().front());
}

TEST_P(EveryClimbingGame, TheServerPlaysForAPlayerWhoLetsTheClockRunOutUntilToldToStop) {
    sitDown(GetParam());
    getReady();
    ASSERT_TRUE(awaitTurn());
    // Together with the next wait this pins the takeover between 15 s and 16.5 s.
    wait(15);
    EXPECT_THAT(all(100, 117), IsEmpty());
    wait(1.5);
    EXPECT_THAT(last(100, 117).payload, StartsWith(Bytes().u8(chair).u8(1).str()));

    wait(30);
    // Catches up on the turns played meanwhile, so that awaitTurn() does not take one of them for
    // a fresh turn.
    catchUp();
    say(100, 117, Bytes().u8(chair).u8(0));
    ASSERT_TRUE(awaitTurn());
    const auto plays = all(100, 115).size();
    wait(15);
    EXPECT_THAT(all(100, 115), SizeIs(plays));

    say(100, 117, Bytes().u8(chair).u8(1));
    // The server now plays the player's turns, so the hand ends without another word from the
    // test.
    wait(900);
    EXPECT_THAT(all(100, 113), SizeIs(1));
    EXPECT_EQ(numberAt(last(100, 117), 1), 0) << "trusteeship ends with the hand";
}

TEST_F(ClimbingGameTest, AnIllegalPlayIsRefusedAndTheTurnGivenAgain) {
    deal(kMain, {{{3, 4, 6}, {7, 8}, {9, 11}, {12, 20}}});
    ASSERT_TRUE(awaitTurn());
    move(true);
    ASSERT_TRUE(awaitTurn());
    heard.clear();
    // In turn: a pass while leading, two cards that do not go together, a pair of which only one
    // is held, and a card not held at all. Each brings only the turn again and no play.
    for (const Cards& illegal : {Cards{}, Cards{3, 4}, Cards{3, 3}, Cards{2}}) {
        play(illegal);
        EXPECT_EQ(takeCommands(), "100/102");
    }
    play({3});
    EXPECT_THAT(takeCommands(), StartsWith("100/115"));
}

// Scores are listed from the player's seat on, and each row adds up to 0. A roar is worth 400
// against each opponent, so it wins or loses 1200 at a table of four and 800 at a table of three.
// With partners, seats 0 and 2 stand against 1 and 3.
TEST_F(ClimbingGameTest, TheHouseRulesDecideWhoPaysWhat) {
    const struct {
        const char* story;
        Layout game;
        ClimbingGame::Deal deal;
        bool roar;
        std::vector<int> scores;
    } hands[] = {
        {"the roarer is out first", kMain, {{{3}, {4, 6}, {7, 8}, {9, 11}}}, true, {1200, -400, -400, -400}},
        {"the roarer is not", kMain, {{{3, 4}, {6}, {7, 8}, {9, 11}}}, true, {-1200, 400, 400, 400}},
        {"partners first and second", kMain, {{{6}, {3, 4}, {1}, {16, 17}}}, false, {200, -200, 200, -200}},
        {"first out, but short of points", kMain, {{{5}, {13}, {12, 3}, {13}}}, false, {-100, 100, -100, 100}},
        {"points in hand go to the first out", kMain, {{{3}, {5}, {1}, {10, 4}}}, false, {100, -100, 100, -100}},
        {"SY doubles for every point", kSY, {{{5}, {3, 4}, {1}, {16, 17}}}, false, {400, -400, 400, -400}},
        {"the banker of three", kThree, {{{3}, {4, 6}, {7, 8}}, 0, {16}}, false, {400, -200, -200}},
        {"second of three, with the points", kThree, {{{3}, {4}, {6, 7}}, 0, {10}}, false, {200, -100, -100}},
        {"a roar at three", kThree, {{{2}, {4, 6}, {7, 8}}, 0, {15}}, true, {800, -400, -400}},
    };
    for (const auto& hand : hands) {
        deal(hand.game, hand.deal);
        playOut(hand.roar);
        EXPECT_EQ(scores(), hand.scores) << hand.story;
    }
}

TEST_F(ClimbingGameTest, ThePartnerIsRevealedByTheCalledCardAndTakesOverTheLead) {
    // The trailing 2 makes the player two seats on the banker, and the player holds card 1, which
    // ends message 105.
    deal(kMain, {{{1, 8}, {3, 4, 6}, {7, 9, 11, 12}, {16, 17, 19}}, 2});
    playOut();
    const int banker = (chair + 2) % 4;
    EXPECT_EQ(last(100, 105).payload, Bytes().u8(0).u8(banker + 1).u8(1).str());
    EXPECT_EQ(last(100, 114).payload, Bytes().u8(2).u8(0).u8(chair).str());
    EXPECT_EQ(numberAt(all(100, 119).at(0), 0), banker);
    // The player is the first one out, so the lead has to pass to someone else.
    EXPECT_THAT(all(100, 112), Contains(Truly([&](const WireMessage& order) {
                    return numberAt(order, 0) == 1 && numberAt(order, 1 + chair) == 1;
                })));
}

TEST_F(ClimbingGameTest, SpecialBombsAreAnnouncedCountedAndPaidFor) {
    // Seat 1 holds seven fours, since 4, 17, 30 and 43 are the four in each suit, and seat 2 holds
    // all four jokers.
    deal(kTS, {{{3}, {4, 4, 17, 17, 30, 30, 43}, {53, 53, 54, 54}, {5, 10, 13}}});
    playOut(true);
    const auto seat = [&](int step) { return (chair + step) % 4; };
    EXPECT_THAT(all(100, 118), UnorderedElementsAre(WireMessage{100, 118, Bytes().u8(3).u8(seat(1)).str()},
                                                    WireMessage{100, 118, Bytes().u8(1).u8(seat(2)).str()}));
    const WireMessage end = last(100, 113);
    EXPECT_EQ(numberAt(end, 4), seat(2) + 1);
    EXPECT_EQ(numberAt(end, 121 + seat(1)), 1);
    EXPECT_EQ(numberAt(end, 129 + 4 * seat(3), 4), 1);
    // The roar brings the player 400 from each seat. The seven fours collect 100 from each of the
    // others and the jokers 200 each, so the player pays 300 for both and ends at 900.
    EXPECT_THAT(scores(), ElementsAre(1200 - 300, -400 + 300 - 200, -400 - 100 + 600, -400 - 300));
}

}  // namespace
