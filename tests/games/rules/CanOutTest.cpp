/*
 * Holds CanOut to the order of plays in the main, SY and TS games. A ladder lists plays from
 * weakest to strongest and tries every pair both ways. Separate cases cover plays that fit no
 * ladder, declared types, padded buffers and the limit on counted cards.
 */
#include <gtest/gtest.h>

#include "tests/games/rules/CardText.h"

namespace climbing {
namespace {

using Rung = std::vector<std::string_view>;

bool Beats(Game game, std::string_view mine, std::string_view table) {
    const RulesEngine rules = RulesOf(game);
    // The table's own type is passed as the declared one. With an empty table this asks whether
    // the cards can be led.
    return rules.CanOut(Read(table), Read(mine), rules.GetType(Read(table)).type) != CARDTYPE_NONE;
}

/// Every play beats all those on lower rungs, and no other.
void CheckLadder(Game game, const std::vector<Rung>& ladder) {
    for (const Rung& tableRung : ladder) {
        for (const Rung& myRung : ladder) {
            for (std::string_view table : tableRung) {
                for (std::string_view mine : myRung) {
                    // Both rungs lie in the same vector, so the order of their addresses is the
                    // order of the ladder. Plays on one rung must not beat each other, nor a play
                    // itself.
                    EXPECT_EQ(Beats(game, mine, table), &myRung > &tableRung) << mine << " over " << table;
                }
            }
        }
    }
}

TEST(CanOut, MainLadder) {
    CheckLadder(kMain, {{"3", "33", "3344", "334455"},
                        {"5TcK"},
                        {"5TK"},
                        {"5hThKh"},
                        {"5sTsKs", "wwW"},
                        {"3333"},
                        {"AAAA"},
                        {"2222", "wwWW"},
                        {"33333", "3333w"},
                        {"44444444"},
                        {"33333 wwWW"}});
    // Singles need a ladder of their own: K beats 3 but not 33, which shares a rung with 3 above.
    CheckLadder(kMain, {{"3", "3s"}, {"K"}, {"A"}, {"2", "w", "W"}});
}

TEST(CanOut, SYLadder) {
    // The number of cards does not settle the order here: the twelve cards of 22222222 wwWW lose
    // to 9999999.
    CheckLadder(kSY, {{"3", "W"},
                      {"2"},
                      {"5TcK"},
                      {"5TK", "5sTsKs"},
                      {"3333"},
                      {"2222"},
                      {"33333"},
                      {"22222222 wwWW"},
                      {"9999999"},
                      {"KKKKKKK"},
                      {"99999999"},
                      {"KKKKKKKK"}});
}

// No rung would fit it: 4444 beats it and 3333 does not, yet it cannot beat 5TcK, which 3333 can.
TEST(CanOut, TheSYKingBombCannotBeLedAndBeatsNothing) {
    for (auto table : {"", "3", "3344", "5TcK", "3333"}) EXPECT_FALSE(Beats(kSY, "wwWW", table)) << table;
    for (auto mine : {"4444", "33333", "3333333"}) EXPECT_TRUE(Beats(kSY, mine, "wwWW")) << mine;
    EXPECT_FALSE(Beats(kSY, "3333", "wwWW"));
}

TEST(CanOut, TSLadder) {
    // A joker adds nothing to 9999999, and 5555 TTTT KKKw ranks below the same play with a fourth
    // king.
    CheckLadder(kTS, {{"3", "W"},
                      {"5TcK"},
                      {"5TK"},
                      {"5sTsKs"},
                      {"3333"},
                      {"222222"},
                      {"999999w"},
                      {"3333 4444"},
                      {"9999999", "8888 9999", "9999999w"},
                      {"5555 TTTT KKKw"},
                      {"AAAA 2222 3333", "33333333"},
                      {"KKKKKKKK", "5555 TTTT KKKK"},
                      {"AAAAAAAA"},
                      {"wwWW"},
                      {"333333 444444"},
                      {"99999999 wW"}});
}

TEST(CanOut, AnswersWithTheTypeThatIsPlayed) {
    const struct {
        Game game;
        std::string_view table;
        int declared;
        std::string_view mine;
        CardType played;
    } cases[] = {
        {kMain, "", CARDTYPE_NONE, "5566wW", CARDTYPE_THREESTR},
        {kMain, "", CARDTYPE_NONE, "56", CARDTYPE_NONE},
        {kMain, "", CARDTYPE_NONE, "", CARDTYPE_NONE},
        {kTS, "", CARDTYPE_NONE, "wwWW", CARDTYPE_KINGBOMB},
        {kMain, "3", CARDTYPE_INVALID, "2222", CARDTYPE_NONE},
        {kMain, "3", CARDTYPE_ONE, "", CARDTYPE_NONE},
        {kMain, "334455", CARDTYPE_TWOSTR, "5566wW", CARDTYPE_TWOSTR},
        {kMain, "334455", CARDTYPE_TWOSTR, "777888", CARDTYPE_NONE},
        {kMain, "334455", CARDTYPE_TWOSTR, "77788w", CARDTYPE_NONE},
        {kMain, "334455", CARDTYPE_TWOSTR, "7788", CARDTYPE_NONE},
        // Played as 55 66 77, these table cards still have the key of 555 666.
        {kMain, "5566wW", CARDTYPE_TWOSTR, "556677", CARDTYPE_TWOSTR},
    };
    // The declared type steers the jokers: 5566wW is led as 555 666, but over 334455 it is played
    // as 55 66 77. A declared CARDTYPE_INVALID stops even 2222 over a 3.
    for (const auto& [game, table, declared, mine, played] : cases) {
        EXPECT_EQ(RulesOf(game).CanOut(Read(table), Read(mine), declared), played) << mine << " over " << table;
    }
}

TEST(CanOut, TakesZeroPaddedBuffers) {
    const std::array<Card, 27> nothing{}, nine{9}, ten{10};
    EXPECT_EQ(RulesOf(kMain).CanOut(nothing, nine, CARDTYPE_NONE), CARDTYPE_ONE);
    EXPECT_EQ(RulesOf(kMain).CanOut(nine, ten, CARDTYPE_ONE), CARDTYPE_ONE);
    EXPECT_EQ(RulesOf(kMain).CanOut(ten, nine, CARDTYPE_ONE), CARDTYPE_NONE);
}

TEST(CanOut, CountsTheCardsOfAHandAndNoFurther) {
    // 0 is a hole, and 1 and 54 are cards, so just one of the bytes above 54 counts as well.
    EXPECT_EQ(RulesOf(kMain).GetCardNum(Cards{0, 1, 54, 55, 56, 255}), 3);
    // The parentheses matter: this is 41 cards of value 9, while braces would make two cards, 41
    // and 9.
    const Cards tooMany(41, 9);
    EXPECT_EQ(RulesOf(kMain).GetCardNum(tooMany), 27);
    EXPECT_EQ(RulesOf(kThreePlayer).GetCardNum(tooMany), 40);
}

}  // namespace
}  // namespace climbing
