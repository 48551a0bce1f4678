/*
 * Pins down how a card byte splits into point, suit and level, and how the sorts order cards and
 * holes.
 */
#include <gtest/gtest.h>

#include "tests/games/rules/CardText.h"

namespace climbing {
namespace {

TEST(Cards, PointSuitAndLevelOfAByte) {
    // Up to 52 a byte is (suit - 1) * 13 + point, so 52 is 3 * 13 + 13. A byte without a point
    // leaves the code at its earlier 7.
    const struct {
        Card card;
        int point, suit, level;
    } cases[] = {{0, 0, 0, 0},     {1, 1, 1, 114},  {2, 2, 1, 116},   {3, 3, 1, 103},
                 {13, 13, 1, 113}, {14, 1, 2, 114}, {52, 13, 4, 113}, {53, 14, 0, 118},
                 {54, 15, 0, 120}, {55, 0, 0, 103}, {255, 0, 0, 200}};
    for (const auto& [card, point, suit, level] : cases) {
        SCOPED_TRACE(int{card});
        tagPOKER poker{.code = 7};
        poker.Set(card);
        EXPECT_EQ(poker.point, point);
        EXPECT_EQ(poker.suit, suit);
        EXPECT_EQ(poker.code, point != 0 ? card : 7);
        EXPECT_EQ(GetCardLevel(card), level);
    }
}

TEST(Cards, HolesStayInAnAscendingSortAndSinkInADescendingOne) {
    Cards cards{2, 0, 54, 16, 0, 1, 3};
    SortByIndex(cards, true);
    // The zeros keep places 1 and 4 while the cards sort around them; 16 is the 3 of clubs and
    // follows the 3 of diamonds.
    EXPECT_EQ(cards, (Cards{3, 0, 16, 1, 0, 2, 54}));
    SortByIndex(cards, false);
    EXPECT_EQ(cards, (Cards{54, 2, 1, 16, 3, 0, 0}));
}

TEST(Cards, SortByTypePutsScoringCardsFirstThenBombsJokersAndTheRest) {
    // Among the bombs length goes before rank, so 66666 stands before AAAA.
    Cards cards = Read("w 3 2 KKKK 44h 55s 66666 7777 AAAA 888 T W");
    SortByType(cards);
    EXPECT_EQ(cards, Read("5s5 T KKKK 66666 AAAA 7777 W w 888 4h4 2 3"));
}

}  // namespace
}  // namespace climbing
