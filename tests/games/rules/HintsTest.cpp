/*
 * Compares the plays that GetHints offers for a hand and a table with an exact list. The hints are
 * written as card text and joined with spaces, so another order of the hints, or of the cards
 * within one, fails a case. Each game has its own cases, since jokers, 5 T K plays and bombs count
 * differently.
 */
#include <gtest/gtest.h>

#include "tests/games/rules/CardText.h"

namespace climbing {
namespace {

struct Case {
    std::string_view table;
    std::string_view hand;
    std::string_view hints;
};

void Check(Game game, std::initializer_list<Case> cases) {
    RulesEngine rules = RulesOf(game);
    for (const auto& [table, hand, hints] : cases) {
        // One engine answers all cases of a call in turn, so anything a search left behind could
        // show in the next.
        EXPECT_EQ(Write(rules.GetHints(Read(hand), Read(table), rules.GetType(Read(table)).type)), hints)
            << hand << " over " << table;
    }
}

TEST(Hints, Lead) {
    // A lead gets one hint at most, and the group stays whole: from 2 9 3333 4s44 come all three
    // 4s.
    Check(kMain, {
                     {"", "2 9 3333 4s44", "4s44"},
                     {"", "33333 9999 8888 w", "8888"},
                     {"", "Ww", "w"},
                     {"", "", ""},
                 });
}

TEST(Hints, SinglesPairsAndTriplesSpareTheLargerGroupsAndTheJokers) {
    // Over a 7 the singles A and 2 come first, then a card out of the pair, then one out of the
    // triple. A joker alone is not offered.
    Check(kMain, {
                     {"7", "2 A 7 9h9 888", "A 2 9h 8"},
                     {"7", "W", ""},
                     {"77", "A 99 888 W", "99 88 AW 888W"},
                     {"777", "A 99 888 Ww", "888 99w AwW 99wW 888wW"},
                 });
}

TEST(Hints, RunsShareOutTheJokersAndThoseWithFewestComeFirst) {
    // A run goes no higher than the ace: over QQKK, the hand KK AA 22 gives just KKAA. Groups that
    // jokers fill up to bombs, such as 7wwW, follow the runs.
    Check(kMain, {
                     {"3344", "33 44 6 77 88 w", "7788 6w77"},
                     {"3344", "6 7 wW", "6W7w"},
                     {"QQKK", "KK AA 22", "KKAA"},
                     {"333444", "66 7 wwW", "66w7wW 7wwW 66wwW"},
                     // Beside a pair with the small joker, a single takes the two others.
                     {"333444", "66 7 wWW", "66w7WW 7wWW 66wWW"},
                     // The 7 is given the big joker beside a pair of jokers, and keeps it in the next run.
                     {"334455", "55 7 88 99 wwW", "7W8899 8899ww 55ww7W ww7W88 wwW ww5 ww5 7wwW 55wwW 88wwW 99wwW"},
                 });
}

TEST(Hints, Main510K) {
    // After the natural 5 T K, the joker stands in for the 5, the 10 and the king in turn.
    Check(kMain, {
                     {"2", "5 T K w", "KT5 KTw Kw5 wT5"},
                     {"2", "5h wW", "wW5h"},
                     {"2", "Kc wwW", "wwW Kcww KcwwW"},
                     {"2", "wwW", ""},
                     {"333444", "5 5s T K", "KT5"},
                     {"5cTcKc", "5 T K 5h Th Kh", "KhTh5h"},
                 });
}

TEST(Hints, MainBombsTakeAllTheJokers) {
    // Over seven 4s, 66666 wW counts as seven 6s and wins by rank. It loses to seven 8s, and 666
    // wW has just five cards.
    Check(kMain, {
                     {"6666", "999 w", "999w"},
                     {"6666", "5555 7777 33333", "7777 33333"},
                     {"4444444", "66666 wW", "66666wW"},
                     {"8888888", "66666 wW", ""},
                     {"4444444", "666 wW", ""},
                 });
}

TEST(Hints, TheThreePlayerHandIsSearchedToItsFortiethCard) {
    // Thirty cards from 3 to 8, a 2, eight aces and the joker make 40. Without that last joker
    // there would be no nine aces to beat the eight 2s.
    Check(kThreePlayer, {{"22222222", "33333 44444 55555 66666 77777 88888 2 AAAAAAAA w", "AAAAAAAAw"}});
}

TEST(Hints, SY) {
    Check(kSY, {
                   {"2", "5 T K 3333333 4444 w", "KT5 4444 4444w 3333333w 3333333"},
                   {"5TcK", "55 T K w", "KT5 KTw Kw5 wT5"},
                   {"5TK", "5s Ts Ks", ""},
                   {"9999999", "33333333 4444444 KKKKKKK", "KKKKKKK 33333333"},
                   {"wwWW", "4444", ""},
                   // Two pairs made of the four jokers would be a king bomb.
                   {"3344", "wwWW", ""},
               });
}

TEST(Hints, TS) {
    // A joker does not complete a plain 5 T K here. Repeats stay in the list: 999999 w is hinted
    // twice.
    Check(kTS, {
                   {"2", "5 5s T K w", "KT5"},
                   {"2", "5 T w", ""},
                   {"222222", "AAA 222 wW", "AAA222wW"},
                   {"222222", "2222 3333 4444", "33334444 22223333 222233334444"},
                   {"222222", "999999 w", "999999w 999999w"},
                   {"222222", "AAAAAA w", "AAAAAAw"},
                   {"222222", "5555 TTTT KKK w", "5555TTTTKKKw 5555TTTTKKKw 5555TTTTKKKw 5555TTTTKKKw"},
                   {"222222", "5555 TTTT KKKK", "5TK5TK5TK5TK"},
                   {"5555 TTTT KKKK", "KKKKKKKK 22222222", "22222222"},
                   {"3333 4444", "3333333 9999999 JJJJJJJJ", "JJJJJJJJ 9999999"},
                   {"33333 44444", "wwWW", "wwWW"},
                   {"333333 444444", "wwWW", ""},
                   {"wwWW", "333333 444444", "333333444444"},
               });
}

TEST(Hints, NoneAgainstATypeThatIsNeverPlayed) {
    for (Game game : kGames) {
        for (int declared : {CARDTYPE_INVALID, CARDTYPE_NONE, CARDTYPE_BOMBSTR, CARDTYPE_BIGBOMB_JOKER}) {
            // The 4 would beat the 3, so the list is empty because of the declared type alone.
            EXPECT_EQ(Write(RulesOf(game).GetHints(Read("4 5555"), Read("3"), declared)), "");
        }
    }
}

}  // namespace
}  // namespace climbing
