#pragma once

#include <memory>

#include "framework/ui/uiCardList.h"
#include "games/climbing/PlayState.h"
#include "games/climbing/rules/RulesEngine.h"

namespace climbing {

/// The player's cards along the bottom of the screen: their spacing, their order, and the hints that select them.
class OwnHand {
public:
    explicit OwnHand(const RulesEngine& rules) : m_rules(rules) {}

    void build(engine::Node& panel, int dealtCards);

    /// Replaces the cards with these, from the highest down.
    void deal(Cards cards, bool animated);
    /// Adds cards to a hand that has room for them, and spaces it as a full one.
    void take(CardSpan cards);
    void remove(CardSpan cards);
    void clear();
    /// Those of the cards that it holds fly out into a new row; null when it holds none.
    std::unique_ptr<uiCardList> throwCards(CardSpan cards, engine::Vec2 to);

    /// Spreads the row as wide as so many cards may lie.
    void spaceFor(int count);

    bool holds(Card card) const;
    Cards selection() const { return m_lpHandCards->getCheckedCards(); }
    bool acceptsTouches() const { return m_lpHandCards->isTouchEnabled(); }

    /// Sorts by type and by rank in turn.
    void OnButtonSort();
    /// Moves the selected cards to the front.
    void OnButtonBrandCards();
    void restartSorting() { m_bSortedByType = false; }

    /// Selects the next suggestion against the trick, starting over after the last. False when there is none.
    bool selectNextHint(const Trick& trick);
    void restartHints() { m_iHintIndex = 0; }

    /// The type as which the selection may be played on the trick, or CARDTYPE_NONE.
    int selectionType(const Trick& trick) const;

private:
    Cards cards() const;
    void finishDeal();
    void show(CardSpan cards);
    void OrderPai();
    void OrdertByPaiType();

    RulesEngine m_rules;
    uiCardList* m_lpHandCards = nullptr;
    Cards m_vLastDeal;
    std::size_t m_iHintIndex = 0;
    bool m_bSortedByType = false;
};

}  // namespace climbing
