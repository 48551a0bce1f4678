/*
 * Builds rows of playing cards in a running scene, touches them with a simulated finger and steps
 * frames until their moves are done. The fixture loads the picture sheets, then hands out rows
 * that belong to the scene; the tests read back bytes, checked cards, pictures and rectangles.
 * Many expected numbers follow from a big card of 118 x 164: n cards at a given interval take (n -
 * 1) * interval + 118.
 */
#include <numeric>

#include "framework/ui/uiCardList.h"
#include "tests/framework/OnScreen.h"

using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using Cards = uiCardList::Cards;

namespace {

class CardRow : public OnScreen {
protected:
    // The base constructor has run by now and configured Files, so the sheets can be found. They
    // are loaded before a row is built, as cards name their pictures by the frames in them.
    CardRow() {
        for (auto sheet : {"sheet/bigCard.plist", "sheet/smallCard.plist", "sheet/smallJiaoCard.plist"}) {
            engine::SpriteFrameCache::shared().addSheet(sheet);
        }
    }

    uiCardList& addRow(bool touchable, int interval, uiCard::cardResourceType type = uiCard::CARD_RES_BIG) {
        auto& row =
            scene().addChild(uiCardList::createCardList(uiCardList::DIRECTION_BOTTOM, touchable, 1, interval, type));
        // Anchored at the middle of its lower edge, so that a row stays centred when its width
        // changes.
        row.setAnchor({0.5f, 0});
        return row;
    }

    uiCardList& addHand(const Cards& cards, int interval = 30) {
        uiCardList& hand = addRow(true, interval);
        hand.setCards(cards, false);
        return hand;
    }

    static Cards firstCards(std::size_t count) {
        Cards cards(count);
        std::iota(cards.begin(), cards.end(), 1);
        return cards;
    }

    // x counts from the row's left edge. A height of 80 lies on a lowered card as well as on one
    // raised by 20.
    static Vec2 at(const uiCardList& row, float x) { return row.toWorld({x, 80}); }

    static std::vector<std::string> pictures(const uiCardList& row) {
        std::vector<std::string> names;
        for (const engine::Node* card : row.children()) {
            if (card->isVisible()) names.push_back(card->imageName());
        }
        return names;
    }
};

// Thirteen bytes make a suit: 27 = 2 * 13 + 1 is the first picture of c, 52 = 3 * 13 + 13 the last
// of d, and 54 = 4 * 13 + 2 the second of e. The hand drops 0, 55 and 255, which lie outside 1 to
// 54.
TEST_F(CardRow, EachByteHasItsPictureInEachSize) {
    EXPECT_EQ(uiCard::createOneCard(1, uiCard::CARD_RES_BIG)->imageName(), "bigCard_a01.png");
    EXPECT_EQ(uiCard::createOneCard(52, uiCard::CARD_RES_BIG)->imageName(), "bigCard_d13.png");
    EXPECT_EQ(uiCard::createOneCard(27, uiCard::CARD_RES_SMALL)->imageName(), "smallCard_c01.png");
    EXPECT_EQ(uiCard::createOneCard(54, uiCard::CARD_RES_MIDDLE)->imageName(), "S_Card_e02.png");
    EXPECT_THAT(addHand({0, 7, 55, 53, 255}).getCards(), ElementsAre(7, 53));
}

// With false the card changes its picture alone, so setBackFace(false) brings its own face back;
// with true it takes over the byte too.
TEST_F(CardRow, ACardCanShowAnotherFaceWithoutBecomingIt) {
    const auto card = uiCard::createOneCard(1, uiCard::CARD_RES_BIG);
    card->setShowCard(2, false);
    EXPECT_EQ(card->imageName(), "bigCard_a02.png");
    card->setBackFace(false);
    EXPECT_EQ(card->imageName(), "bigCard_a01.png");
    card->setShowCard(2, true);
    EXPECT_EQ(card->getCardIndex(), 2);
}

// The width is 26 * 30 + 118 = 898, and centred on 640 the hand starts at 640 - 449 = 191.
TEST_F(CardRow, TheHandIsAsWideAsItsCardsAndStaysAtTheBottom) {
    const uiCardList& hand = addHand(firstCards(27));
    EXPECT_EQ(hand.worldRect(), (Rect{191, 1, 898, 164}));
    m_director.setScreenSize(1024, 768);
    EXPECT_EQ(hand.worldRect(), (Rect{191, 1, 898, 164}));
}

TEST_F(CardRow, ATapTogglesACardAndOneBesideTheHandLowersThemAll) {
    const uiCardList& hand = addHand(firstCards(27));
    // Card n starts at (n - 1) * 30, so 31 hits card 2, while 100 and 95 both hit card 4, which
    // goes up and down again. 890 hits card 27, which has nothing on top of it and reaches from
    // 780 to 898.
    for (float x : {31, 890, 100, 95}) finger().tap(at(hand, x));
    play(0.1);
    EXPECT_THAT(hand.getCheckedCards(), ElementsAre(2, 27));
    EXPECT_NEAR(hand.cards()[1]->position().y, 102, 0.01);
    EXPECT_NEAR(hand.cards()[3]->position().y, 82, 0.01);

    finger().tap(at(hand, 5));
    // Just past the width of 898, so this lowers cards 2 and 27 and also card 1, which the tap at
    // 5 has raised.
    finger().tap(at(hand, 905));
    play(0.1);
    EXPECT_THAT(hand.getCheckedCards(), IsEmpty());
    for (const uiCard* card : hand.cards()) EXPECT_EQ(card->position().y, 82);
}

TEST_F(CardRow, ADragTogglesEachCardItPassesOnceHoweverFast) {
    const uiCardList& hand = addHand(firstCards(27));
    finger().begin(at(hand, 190));
    // The first move jumps from card 7 (180 to 210) to card 3 (60 to 90), and the cards between
    // count as passed. Going back over them in the same drag changes nothing.
    for (float x : {70, 160, 72}) finger().move(at(hand, x));
    finger().end(at(hand, 72));
    EXPECT_THAT(hand.getCheckedCards(), ElementsAre(3, 4, 5, 6, 7));

    finger().begin(at(hand, 400));
    // Leaves the hand upwards. Nothing stays checked, not even the five cards of the drag before.
    finger().move({640, 500});
    finger().end({640, 500});
    EXPECT_THAT(hand.getCheckedCards(), IsEmpty());
}

TEST_F(CardRow, AHandThatIsFaceDownOrSwitchedOffIgnoresTaps) {
    uiCardList& hand = addHand({1, 2});
    hand.setBackFace(true);
    finger().tap(at(hand, 10));
    hand.setBackFace(false);
    hand.setTouchEnabled(false);
    finger().tap(at(hand, 10));
    hand.setTouchEnabled(true);
    // Aims at the second card, so that one tap at 10 getting through would show up as a checked 1.
    finger().tap(at(hand, 40));
    EXPECT_THAT(hand.getCheckedCards(), ElementsAre(2));
}

TEST_F(CardRow, WithoutAnIntervalTheTopCardIsHit) {
    const uiCardList& hand = addHand({1, 2, 3}, 0);
    finger().tap(at(hand, 50));
    EXPECT_THAT(hand.getCheckedCards(), ElementsAre(3));
}

TEST_F(CardRow, ADealAddsCardByCardUntilItIsReplaced) {
    uiCardList& hand = addRow(true, 30);
    hand.setCards(firstCards(27), true);
    // Too short for the whole deal: 13 of the 27 cards are in, and getCards() tells of those
    // alone.
    play(0.25);
    EXPECT_EQ(hand.getCards(), firstCards(13));
    EXPECT_FALSE(hand.isDealFinished());
    play(0.3);
    EXPECT_EQ(hand.getCards(), firstCards(27));
    EXPECT_TRUE(hand.isDealFinished());

    hand.setCards(firstCards(27), true);
    play(0.1);
    // Cuts the running deal short. In the second that follows, its remaining cards would turn up
    // if they were still coming.
    hand.setCards(Cards{50}, false);
    play(1);
    EXPECT_THAT(hand.getCards(), ElementsAre(50));
    EXPECT_EQ(hand.childCount(), 1u);
}

TEST_F(CardRow, TheBullDealHidesTheFifthCardUntilItIsFlipped) {
    const std::string back = "bigCard_e03.png";
    uiCardList& row = addRow(false, 65);
    row.setDouniuCards(firstCards(5), true);
    play(0.5);
    EXPECT_THAT(pictures(row),
                ElementsAre("bigCard_a01.png", "bigCard_a02.png", "bigCard_a03.png", "bigCard_a04.png", back));

    row.setBackFace(false);
    // Cards are counted from 1 here: 5 is the hidden one, while 0 and 6 name no card in the row.
    for (int number : {0, 5, 6}) row.TurnBackToFront(number, 0.2f);
    play(0.1);
    // The back still shows 0.1 s into the flip. After 0.45 s the front does, at full scale and
    // with no extra child left in the row.
    EXPECT_EQ(pictures(row).back(), back);
    play(0.35);
    EXPECT_EQ(pictures(row).back(), "bigCard_a05.png");
    EXPECT_EQ(row.cards()[4]->scale(), (Vec2{1, 1}));
    EXPECT_EQ(row.childCount(), 5u);

    row.setDouniuCards(firstCards(5), true);
    // Called before the deal has had time to run, so the cards that come later must show their
    // backs as well.
    row.setBackFace(true);
    play(0.5);
    EXPECT_EQ(pictures(row), std::vector(5, back));
}

TEST_F(CardRow, ThrownCardsLeaveTheHandAndLandInARowOfTheirOwn) {
    uiCardList& hand = addHand({5, 5, 5, 9, 53}, 50);
    finger().tap(at(hand, 160));
    // The tap has raised card 9 (150 to 200 at interval 50). A throw of 40, which the hand does
    // not hold, gives null and still lowers it.
    EXPECT_EQ(hand.throwCardToPosition(Cards{40}, {}), nullptr);
    EXPECT_THAT(hand.getCheckedCards(), IsEmpty());

    // Taken before the throw, because thrown cards must start where they lay in the hand and fly
    // on from there.
    const Rect jokerInHand = hand.cards()[4]->worldRect();
    const uiCardList& thrown = scene().addChild(hand.throwCardToPosition(Cards{53, 5, 5}, {500, 300}));
    EXPECT_EQ(thrown.cards()[2]->worldRect(), jokerInHand);
    play(0.1);
    EXPECT_THAT(hand.getCards(), ElementsAre(5, 9));
    // Two cards are left: 50 + 118 = 168. The thrown row has an interval of 30 instead, so it is 2
    // * 30 + 118 = 178 wide.
    EXPECT_EQ(hand.size().width, 168);
    EXPECT_THAT(thrown.getUnCheckedCards(), ElementsAre(5, 5, 53));
    EXPECT_EQ(thrown.worldRect(), (Rect{500, 300, 178, 164}));
    EXPECT_EQ(thrown.cards()[2]->worldRect(), (Rect{560, 300, 118, 164}));
}

TEST_F(CardRow, AnotherSeatsCardsFlyInFromItsSide) {
    EXPECT_EQ(uiCardList::createAndThrowCards({}, {}, {}), nullptr);
    const uiCardList& thrown = scene().addChild(uiCardList::createAndThrowCards(Cards{3, 4}, {0, 200}, {300, 300}));
    EXPECT_EQ(thrown.cards()[1]->worldRect().origin(), (Vec2{30, 200}));
    play(0.15);
    EXPECT_EQ(thrown.cards()[1]->worldRect().origin(), (Vec2{330, 300}));
}

TEST_F(CardRow, DeletingTakesTheFirstCardOfEachByte) {
    uiCardList& hand = addHand({5, 6, 5, 7, 8});
    hand.deleteOneCard(8);
    // The result keeps the order asked for and leaves out 20, which is not held. Of the two fives
    // the first one goes, so 6 now stands before 5.
    EXPECT_THAT(hand.deleteCards(Cards{7, 5, 20})->getCards(), ElementsAre(7, 5));
    EXPECT_THAT(hand.getCards(), ElementsAre(6, 5));
    EXPECT_EQ(hand.childCount(), 2u);
}

// Small cards are 23 x 31 and 20 apart. From the right, index 14 ends the first line at -23 - 14 *
// 20 = -303, and index 16 is the second of the next line, at -43 and 31 lower. From the left,
// index 1 is at 20.
TEST_F(CardRow, SmallCardsWrapAfterFifteen) {
    uiCardList& row = addRow(false, 20, uiCard::CARD_RES_SMALL);
    row.setSmallcardShowType(firstCards(17), uiCardList::DIRECTION_RIGHT);
    EXPECT_EQ(row.children()[14]->boundingBox(), (Rect{-303, -31, 23, 31}));
    EXPECT_EQ(row.children()[16]->boundingBox(), (Rect{-43, -62, 23, 31}));
    row.setSmallcardShowType(firstCards(2), uiCardList::DIRECTION_LEFT);
    EXPECT_EQ(row.children()[1]->boundingBox(), (Rect{20, -31, 23, 31}));
}

}  // namespace
