/*
 * Reads hands from card text, has one game's rules name the play, and compares type, count, suit,
 * power and key card with a table of expectations. Each test hands its rows to Check, which builds
 * the rules anew for a row, so rows share nothing and may stand in any order. The type of the play
 * on the table is a second input, since jokers can make one selection into different runs.
 */
#include <gtest/gtest.h>

#include "tests/games/rules/CardText.h"

namespace climbing {
namespace {

// Suit and power are compared even where a row leaves them out, and must then be 0.
struct Case {
    std::string_view cards;
    CardType type;
    // An empty key switches the key comparison off for its row, whatever key the rules return.
    std::string_view key = {};
    int suit = 0;
    int power = 0;
};

void Check(Game game, std::initializer_list<Case> cases, int tableType = CARDTYPE_NONE) {
    for (const Case& expected : cases) {
        // Names the cards of the failing row, as the expectations below are shared by the whole
        // table.
        SCOPED_TRACE(expected.cards);
        const Cards cards = Read(expected.cards);
        const tagCARDTYPE play = RulesOf(game).GetType(cards, tableType);
        EXPECT_EQ(play.type, expected.type);
        // The count is the number of cards put in even when they form no play, so 89 is INVALID
        // with a count of 2.
        EXPECT_EQ(play.count, std::ssize(cards));
        EXPECT_EQ(play.suit, expected.suit);
        EXPECT_EQ(play.power, expected.power);
        EXPECT_EQ(expected.key.empty() ? "" : Write(Cards{play.key}), expected.key);
    }
}

// The suit is 0 once suits mix, as in 5TcK. Otherwise the rows give 1 for unlettered cards, 2 for
// c, 3 for h and 4 for three jokers. A joker beside another card copies it, so 77hw is three
// sevens, while jokers alone rank as 2. Runs may end at A but not include 2, hence KKAA22 is
// INVALID.
TEST(PlayTypes, MainAndThreePlayer) {
    for (Game game : {kMain, kThreePlayer}) {
        Check(game, {
                        {"", CARDTYPE_NONE},
                        {"W", CARDTYPE_ONE, "2"},
                        {"9s9", CARDTYPE_TWO, "9s"},
                        {"wW", CARDTYPE_TWO, "2"},
                        {"w9c", CARDTYPE_TWO, "9c"},
                        {"89", CARDTYPE_INVALID},
                        {"77hw", CARDTYPE_THREE, "7h"},
                        {"55w", CARDTYPE_THREE, "5"},
                        {"5TK", CARDTYPE_510K, "K", 1},
                        {"5TcK", CARDTYPE_510K, "K", 0},
                        {"5hThw", CARDTYPE_510K, "w", 3},
                        {"5cwW", CARDTYPE_510K, "W", 2},
                        {"wwW", CARDTYPE_510K, "W", 4},
                        {"5TKw", CARDTYPE_INVALID},
                        {"3344c", CARDTYPE_TWOSTR, "4c"},
                        {"334w", CARDTYPE_TWOSTR, "4"},
                        {"QQKKAA", CARDTYPE_TWOSTR, "A"},
                        {"2233", CARDTYPE_INVALID},
                        {"KKAA22", CARDTYPE_INVALID},
                        {"3355", CARDTYPE_INVALID},
                        {"5566wW", CARDTYPE_THREESTR, "6"},
                        {"33 44 55 66 77 88 99 TT JJ QQ KK AA", CARDTYPE_TWOSTR, "A"},
                        {"333 444 555 666 777 888 999 TTT JJJ", CARDTYPE_THREESTR, "J"},
                        {"wwWW", CARDTYPE_BOMB, "2"},
                        {"33wW", CARDTYPE_BOMB, "3"},
                        {"99999999s", CARDTYPE_BOMB, "9s"},
                        {"99999999 wwWW", CARDTYPE_BOMB, "9"},
                        {"999999999 wwWW", CARDTYPE_INVALID},
                    });
    }
    // The 27 cards up to JJJ are a run above, but three more make thirty, which this game refuses.
    Check(kThreePlayer, {{"333 444 555 666 777 888 999 TTT JJJ QQQ", CARDTYPE_INVALID}});
}

// With no run to follow, 5566wW becomes 555666 with key 6. Over a run of pairs it becomes 556677
// with key 7. 55566w could only make triples, so it fails there, and 33wW stays a bomb whatever
// lies on the table.
TEST(PlayTypes, TheRunOnTheTableSettlesWhatTheJokersMake) {
    Check(kMain, {{"5566wW", CARDTYPE_TWOSTR, "7"}, {"55566w", CARDTYPE_INVALID}, {"33wW", CARDTYPE_BOMB, "3"}},
          CARDTYPE_TWOSTR);
    // The reverse case: one joker would complete 556677, but a run of triples is asked for.
    Check(kMain, {{"55667w", CARDTYPE_INVALID}}, CARDTYPE_THREESTR);

    // The jokers w and W are the cards 53 and 54. QQ and K need one more K and two aces, so one 54
    // stands for 13, and the other 54 and the 53 stand for 1.
    Substitutions jokers;
    RulesOf(kMain).GetType(Read("W QQ K wW"), CARDTYPE_TWOSTR, &jokers);
    EXPECT_EQ(jokers, (Substitutions{{{53, 1}, {54, 1}, {54, 13}}}));
}

// Alone, jokers rank as 3 here instead of 2, and wwW is a plain triple, not the 510K that the main
// game makes of it. Beside another card they still copy it: 5wW is three fives.
TEST(PlayTypes, JokersAloneAreThreesInSYAndTS) {
    for (Game game : {kSY, kTS}) {
        Check(game, {
                        {"W", CARDTYPE_ONE, "3"},
                        {"wW", CARDTYPE_TWO, "3"},
                        {"wwW", CARDTYPE_THREE, "3"},
                        {"wwWW", CARDTYPE_KINGBOMB, "W"},
                        {"5wW", CARDTYPE_THREE, "5"},
                        {"5Tw", CARDTYPE_510K, "w", 1},
                    });
    }
}

// Seven or eight of a rank have types of their own only without a joker, so 999999w is an ordinary
// bomb. The last two rows are INVALID but still carry a key and a power: equal heaps give the
// higher rank, 4 with power 4, and unequal ones the larger heap, 3 with power 5.
TEST(PlayTypes, SYBombs) {
    Check(kSY, {
                   {"9999999s", CARDTYPE_7XI, "9s"},
                   {"99999999s", CARDTYPE_8XI, "9s"},
                   {"999999w", CARDTYPE_BOMB, "9"},
                   {"3333 4444s", CARDTYPE_INVALID, "4", 0, 4},
                   {"33333 4444", CARDTYPE_INVALID, "3", 0, 5},
               });
}

// The power of a big bomb of one rank doubles with each card from seven on: 7 cards give 1, 9 give
// 4, 11 give 16 and 12 give 32. Without jokers seven and eight cards count double, 2 and 4. A
// joker likewise halves 5555 TTTT KKKK from 4 to 2.
TEST(PlayTypes, TSBombs) {
    Check(kTS, {
                   {"99999w", CARDTYPE_BOMB, "9"},
                   {"9999999s", CARDTYPE_7XI, "9", 0, 2},
                   {"99999999s", CARDTYPE_8XI, "9", 0, 4},
                   {"999999w", CARDTYPE_BIGBOMB, "9", 0, 1},
                   {"9999999w", CARDTYPE_BIGBOMB, "9", 0, 2},
                   {"9999999 wW", CARDTYPE_BIGBOMB, "9", 0, 4},
                   {"9999 wwWW", CARDTYPE_BIGBOMB, "9", 0, 2},
                   {"99999999 wwW", CARDTYPE_BIGBOMB, "9", 0, 16},
                   {"99999999 wwWW", CARDTYPE_BIGBOMB, "9", 0, 32},
                   {"5555 TTTT KKKK", CARDTYPE_4510K, "K", 1, 4},
                   {"5555 TTTT KKKw", CARDTYPE_4510K, "K", 0, 2},
                   {"5555 TTTT wwWW", CARDTYPE_4510K, "K", 0, 2},
                   {"55555 TTTTT KKKKK", CARDTYPE_BIGBOMB, "K", 0, 8},
                   {"55555 TTTT KKK", CARDTYPE_INVALID},
               });
}

// Four of each rank give 2 for two ranks, 4 for three and 8 for four, and a joker halves that, so
// 3333 444w has 1. The ranks must be neighbours and equally deep, and they may run past 2 into 3.
// In 6666 8888 wwWW the jokers fill in for the sevens, which makes three ranks, halved to 2.
TEST(PlayTypes, TSBombStrings) {
    Check(kTS, {
                   {"3333 4444", CARDTYPE_BIGBOMB, "4", 0, 2},
                   {"3333 444w", CARDTYPE_BIGBOMB, "4", 0, 1},
                   {"QQQQ KKKK AAAA", CARDTYPE_BIGBOMB, "A", 0, 4},
                   {"KKKK AAAA 2222 3333", CARDTYPE_BIGBOMB, "3", 0, 8},
                   {"33333333 44444444 55555555", CARDTYPE_BIGBOMB, "5", 0, 64},
                   {"3333 5555", CARDTYPE_INVALID},
                   {"33333 444w", CARDTYPE_INVALID},
                   // Four jokers deepen two neighbouring ranks; otherwise they are a rank of their own.
                   {"6666 7777 wwWW", CARDTYPE_BIGBOMB, "7", 0, 4},
                   {"6666 8888 wwWW", CARDTYPE_BIGBOMB, "8", 0, 2},
                   {"6666 7777 8888 wwWW", CARDTYPE_BIGBOMB, "9", 0, 4},
                   {"KKKK AAAA 2222 wwWW", CARDTYPE_BIGBOMB, "2", 0, 4},
                   {"3333 4444 5555 wwWW", CARDTYPE_BIGBOMB, "7", 0, 4},
               });
}

}  // namespace
}  // namespace climbing
