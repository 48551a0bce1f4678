#pragma once

#include <memory>
#include <span>
#include <vector>

#include "framework/ui/uiCard.h"

/// A row of overlapping cards, left to right: a hand, a play on the table, a seat's small cards. Bytes that are no
/// cards are skipped wherever they are given.
///
/// A touchable row is the player's own hand. It is as wide as its cards and keeps to its edge of the screen. A tap
/// toggles a card, a drag every card that it passes; any touch beside the row clears the selection, so the buttons that
/// act on the selection must lie in front of it.
class uiCardList : public engine::Node {
public:
    enum DIRECTION { DIRECTION_LEFT, DIRECTION_BOTTOM, DIRECTION_RIGHT, DIRECTION_TOP };

    using Card = PokerDef::Card;
    using Cards = std::vector<Card>;
    using CardSpan = std::span<const Card>;

    /// `margin` is a touchable row's distance from its edge, `interval` that from one card to the next.
    static std::unique_ptr<uiCardList> createCardList(DIRECTION direction, bool touchable, int margin, int interval,
                                                      uiCard::cardResourceType type);

    int getInterval() const { return m_iInterval; }
    /// Takes effect when the row is next laid out.
    void setInterval(int interval) { m_iInterval = interval; }
    bool isTouchable() const { return m_bTouchable; }
    bool isTouchEnabled() const { return m_bTouchEnabled; }
    void setTouchEnabled(bool enabled) { m_bTouchEnabled = enabled; }
    /// False until cards are set, and while an animated deal runs.
    bool isDealFinished() const { return m_bDealFinished; }

    // Filling and emptying.

    void setCards(CardSpan cards, bool animated);
    void resetCardsWithIndex(std::span<const PorkType> cards, bool animated);
    /// The bull game's slower deal, in which the fifth card lies face down.
    void setDouniuCards(CardSpan cards, bool animated);
    /// Shows the cards in lines of fifteen below the row's origin, running right for DIRECTION_LEFT and left for
    /// DIRECTION_RIGHT. They are pictures only: the row does not hold them.
    void setSmallcardShowType(CardSpan cards, DIRECTION direction);

    void addOneCard(Card card);
    /// Takes over a card that has a parent, be that another row.
    void addOneCard(uiCard& card, bool relayout);
    void deleteOneCard(uiCard& card);
    void deleteOneCard(Card card);
    /// Moves the first card of each byte into a new row like this one.
    std::unique_ptr<uiCardList> deleteCards(CardSpan cards);
    void removaAllCards();

    /// Puts every card in its place, unselected.
    void adjustCards();
    /// Makes a row that is not touchable as wide as its cards, so that its anchor refers to all of them.
    void fitToCards();

    // Faces. Cards are numbered from 1.

    bool getIsBackFace() const { return m_bBackFace; }
    /// Turns every card, and those added later too.
    void setBackFace(bool back);
    void setBackFace(int number, bool back);
    /// Plays the flip of a card that already shows its face; each half takes `seconds`.
    void TurnBackToFront(int number, float seconds);

    // What it holds, in row order.

    const std::vector<uiCard*>& cards() const { return m_vCards; }
    Cards getCards() const;
    Cards getCheckedCards() const;
    Cards getUnCheckedCards() const;
    std::vector<PorkType> getCardsIndex() const;
    std::vector<PorkType> getSelectedIndex() const;
    std::vector<PorkType> getUnSelectedIndex() const;
    std::vector<uiCard*> getSelectedCards() const;
    uiCard* getCardByType(Card card, bool skipSelected) const;
    /// The card whose visible strip is at that x of the row.
    uiCard* getCardByPt(engine::Vec2 point) const;
    /// The part of a card that its right neighbour leaves visible, in the row's space.
    engine::Rect visibleRect(const uiCard& card) const;

    /// Unselects without moving anything.
    void clearSelection();
    /// Raises one card for each byte, and no others.
    void setSelectedCards(CardSpan cards);

    // Throwing. Points are in the space of the node that the new row is then added to. Null when nothing is thrown.

    /// A row of big cards that fly in from `from` and land at `to`.
    static std::unique_ptr<uiCardList> createAndThrowCards(CardSpan cards, engine::Vec2 from, engine::Vec2 to,
                                                           DIRECTION direction = DIRECTION_BOTTOM);
    /// Takes those cards out of this row, into one that they fly to.
    std::unique_ptr<uiCardList> throwCardToPosition(CardSpan cards, engine::Vec2 to);
    /// Places the row at `to` and has its cards fly in from `from`. A touchable row stays as it is.
    void flyCard(engine::Vec2 from, engine::Vec2 to);

private:
    engine::Vec2 placeOf(std::size_t index) const;
    uiCard* cardNumber(int number) const;
    Cards cardsThatAre(bool selected) const;
    void append(Card card, bool relayout);
    void deal(CardSpan cards, float secondsPerCard, const std::function<void(bool last)>& afterEach);

    void becomeTouchable();
    bool isTouchValid(engine::Vec2 world) const;
    bool claimsTouch(engine::Vec2 world) const;
    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded();

    std::vector<uiCard*> m_vCards;
    DIRECTION m_direction = DIRECTION_BOTTOM;
    uiCard::cardResourceType m_resourceType = uiCard::CARD_RES_BIG;
    int m_iMargin = 0;
    int m_iInterval = 0;
    bool m_bTouchable = false;
    bool m_bTouchEnabled = true;
    bool m_bBackFace = false;
    bool m_bDealFinished = false;
};
