/*
 * Checks the rules on random hands and plays from a Dealer, by properties that must hold for any
 * cards instead of by expected results. The joker search is held against an exhaustive one, hints
 * against the hand and the table, and comparisons against their own reverse, and the last test
 * feeds in cards that no deck has. Apart from the joker search, the tests repeat their rounds for
 * each game in kGames.
 */
#include <gtest/gtest.h>

#include "games/climbing/rules/Patterns.h"
#include "tests/games/rules/CardText.h"
#include "tests/games/rules/Dealer.h"
#include "tests/games/rules/ExhaustiveSearch.h"

namespace climbing {
namespace {

// Counts duplicates: two nines in the hand do not hold a play of three. The ranges must be sorted
// for includes, so both are taken by value and the caller's order stays as it was.
bool Holds(Cards hand, Cards cards) {
    std::ranges::sort(hand);
    std::ranges::sort(cards);
    return std::ranges::includes(hand, cards);
}

TEST(RandomPlays, TheDirectJokerSearchEqualsTheExhaustiveOne) {
    Dealer dealer;
    std::vector<Cards> selections;
    // Each further joker makes the exhaustive search thirteen times dearer.
    for (const auto& [jokers, rounds] : {std::pair{1, 600}, {2, 200}, {3, 40}, {4, 10}}) {
        // These rounds add 600, 200, 40 and 10 selections, 850 in all, which leaves 400 for the
        // loop below.
        for (int round = 0; round < rounds; ++round) selections.push_back(dealer.run(jokers));
    }
    // And plays of every shape, of which the jokers seldom make a run.
    while (selections.size() < 1250) {
        Cards cards = dealer.play();
        // A play without jokers leaves nothing to search, so it is dropped and another is dealt.
        if (const int jokers = GetKingNum(cards); jokers > 0 && jokers < kMaxJokers) selections.push_back(cards);
    }
    for (const Cards& cards : selections) {
        // The costly search runs once for each selection, and its runs serve all three table
        // types.
        const auto runs = exhaustive::AllRuns(cards);
        for (int tableType : {CARDTYPE_NONE, CARDTYPE_TWOSTR, CARDTYPE_THREESTR}) {
            ASSERT_EQ(GetTypeByKing(RankCounts(cards), tableType), exhaustive::Choose(runs, tableType))
                << Write(cards) << " over type " << tableType;
        }
    }
}

// A hint must pass two checks: its cards come from the hand, and CanOut accepts it over the same
// table and declared type that GetHints was given.
TEST(RandomPlays, EveryHintComesFromTheHandAndMayBePlayed) {
    Dealer dealer;
    for (Game game : kGames) {
        RulesEngine rules = RulesOf(game);
        std::size_t checked = 0;
        for (int round = 0; round < 1500; ++round) {
            const Cards hand = dealer.hand(dealer.between(1, rules.capacity()));
            // One round in twenty has an empty table, so hints for leading are covered too.
            const Cards table = round % 20 == 0 ? Cards{} : dealer.play();
            // A run of pairs is declared at random, so the same jokers on the table may be read in
            // two ways.
            const int declared = rules.GetType(table, dealer.between(0, 1) * CARDTYPE_TWOSTR).type;
            for (const tagPOKERGROUP2& hint : rules.GetHints(hand, table, declared)) {
                ASSERT_TRUE(Holds(hand, hint.cards) && rules.CanOut(table, hint.cards, declared) != CARDTYPE_NONE)
                    << Write(hint.cards) << " from " << Write(hand) << " over " << Write(table) << " in game " << game;
                ++checked;
            }
        }
        // Without a minimum, an engine that gave no hints would pass the loop above unchecked.
        EXPECT_GT(checked, 1000U);
    }
}

TEST(RandomPlays, NoTwoPlaysBeatEachOther) {
    Dealer dealer;
    for (Game game : kGames) {
        const RulesEngine rules = RulesOf(game);
        std::vector<std::pair<Cards, tagCARDTYPE>> plays(600);
        // Deals the cards into the pair and types them in one step.
        for (auto& [cards, type] : plays) type = rules.GetType(cards = dealer.play());
        for (const auto& [oneCards, one] : plays) {
            for (const auto& [otherCards, other] : plays) {
                // All 360,000 ordered pairs are tried, among them each play with itself, so a play
                // that beats itself fails too.
                ASSERT_FALSE(rules.Compare(one, other) && rules.Compare(other, one))
                    << Write(oneCards) << " and " << Write(otherCards) << " in game " << game;
            }
        }
    }
}

// Under the sanitizers this also shows that nothing is touched out of bounds.
TEST(RandomPlays, CardsThatNoDeckHoldsAreSafe) {
    Dealer dealer;
    // Puts up to three heaps of 1 to 20 equal cards before an ordinary play, so a rank can be far
    // deeper than a deck allows.
    const auto junk = [&] {
        Cards cards = dealer.play();
        for (int heaps = dealer.between(0, 3); heaps > 0; --heaps) {
            // Draws from any byte at all, from 1 to 13, or from the jokers 53 and 54 and the value
            // just past them.
            const int bytes[] = {dealer.between(0, 255), dealer.between(1, 13), dealer.between(53, 55)};
            cards.insert(cards.begin(), dealer.between(1, 20), static_cast<Card>(bytes[dealer.between(0, 2)]));
        }
        return cards;
    };
    for (Game game : kGames) {
        RulesEngine rules = RulesOf(game);
        for (int round = 0; round < 1000; ++round) {
            const Cards hand = junk(), table = junk();
            // The range starts below zero, so the declared type may be one that no play has.
            const int declared = dealer.between(-2, 16);
            Substitutions jokers;
            // However many cards lie on the table, the reported count stays within the capacity.
            ASSERT_LE(rules.GetType(table, declared, &jokers).count, rules.capacity());
            for (const auto& hint : rules.GetHints(hand, table, declared)) ASSERT_TRUE(Holds(hand, hint.cards));
        }
    }
}

}  // namespace
}  // namespace climbing
