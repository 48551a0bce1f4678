/*
 * Keeps the player's own cards in one row and handles dealing, spacing, sorting, hints and
 * throwing. `build` must come first, since the other methods use the row it creates. While a deal
 * is still being shown the row is incomplete, so `m_vLastDeal` stands in for it: `cards` reads
 * from there, and `remove`, `throwCards` and the hints call `finishDeal` before they touch the
 * row.
 */
#include "games/climbing/OwnHand.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "games/climbing/rules/Hints.h"

namespace climbing {
namespace {

constexpr int kMargin = 1;
constexpr int kWidestInterval = 50;

/// The interval at which so many cards fill the screen.
int fillingInterval(int count) {
    // One card's width is set aside so that the last card fits whole. With a view 1280 wide and
    // cards 200 wide, 27 cards get 1080 / 27 = 40. The count must not be 0.
    const float room = engine::Director::shared().viewSize().width - uiCard::sizeOf(uiCard::CARD_RES_BIG).width;
    return static_cast<int>(room) / count;
}

}  // namespace

void OwnHand::build(engine::Node& panel, int dealtCards) {
    m_lpHandCards = &panel.addChild(uiCardList::createCardList(uiCardList::DIRECTION_BOTTOM, true, kMargin,
                                                               fillingInterval(dealtCards), uiCard::CARD_RES_BIG));
    m_lpHandCards->setAnchor({0.5f, 0});
}

void OwnHand::deal(Cards cards, bool animated) {
    SortByIndex(cards, false);
    // Clearing first leaves no old selection for `spaceFor` to restore. It also empties
    // `m_vLastDeal`, so the new hand may be stored only after it.
    clear();
    spaceFor(static_cast<int>(cards.size()));
    m_lpHandCards->setCards(cards, animated);
    m_vLastDeal = std::move(cards);
}

void OwnHand::take(CardSpan extra) {
    const Cards all = Concatenate({cards(), extra});
    // Cards that would overfill the hand are refused as a whole, not cut to fit.
    if (std::ssize(all) > m_rules.capacity()) return;

    deal(all, false);
    // `deal` has spaced the row for the cards it holds; this sets the spacing of a full hand
    // instead.
    spaceFor(m_rules.capacity());
}

void OwnHand::remove(CardSpan cards) {
    finishDeal();
    for (Card card : cards) m_lpHandCards->deleteOneCard(card);
    spaceFor(static_cast<int>(m_lpHandCards->cards().size()));
}

void OwnHand::clear() {
    m_vLastDeal.clear();
    show({});
}

std::unique_ptr<uiCardList> OwnHand::throwCards(CardSpan cards, engine::Vec2 to) {
    finishDeal();
    return m_lpHandCards->throwCardToPosition(cards, to);
}

/// The row finds the touched card by its interval, so it is laid out at once; that must not cost the selection.
void OwnHand::spaceFor(int count) {
    // The clamp counts an empty hand as 1, which avoids a division by zero. Small hands stop at
    // the widest interval: where 10 cards could stand 108 apart, they get 50.
    const int interval = std::min(fillingInterval(std::clamp(count, 1, m_rules.capacity())), kWidestInterval);
    if (interval == m_lpHandCards->getInterval()) return;

    m_lpHandCards->setInterval(interval);
    m_lpHandCards->setSelectedCards(selection());
}

bool OwnHand::holds(Card card) const {
    return std::ranges::count(cards(), card) > 0;
}

void OwnHand::OnButtonSort() {
    m_bSortedByType ? OrderPai() : OrdertByPaiType();
    m_bSortedByType = !m_bSortedByType;
}

void OwnHand::OrderPai() {
    Cards sorted = cards();
    SortByIndex(sorted, false);
    show(sorted);
}

void OwnHand::OrdertByPaiType() {
    Cards sorted = cards();
    SortByType(sorted);
    show(sorted);
}

void OwnHand::OnButtonBrandCards() {
    finishDeal();
    show(Concatenate({selection(), m_lpHandCards->getUnCheckedCards()}));
}

bool OwnHand::selectNextHint(const Trick& trick) {
    finishDeal();
    const HintList hints = m_rules.GetHints(cards(), trick.cards, trick.declaredType);
    if (hints.empty()) return false;

    // The index outlives the call, so repeated calls walk through the hints and wrap: with three
    // hints, 0, 1, 2, then 0 again. It is checked against the fresh list, which may be shorter
    // than the last one.
    if (m_iHintIndex >= hints.size()) m_iHintIndex = 0;
    m_lpHandCards->setSelectedCards(hints[m_iHintIndex++].cards);
    return true;
}

int OwnHand::selectionType(const Trick& trick) const {
    return m_rules.CanOut(trick.cards, selection(), trick.declaredType);
}

/// While a deal is being shown, the row has only the first of the cards.
Cards OwnHand::cards() const {
    return m_lpHandCards->isDealFinished() ? m_lpHandCards->getCards() : m_vLastDeal;
}

void OwnHand::finishDeal() {
    if (!m_lpHandCards->isDealFinished()) show(m_vLastDeal);
}

void OwnHand::show(CardSpan cards) {
    m_lpHandCards->setCards(cards, false);
}

}  // namespace climbing
