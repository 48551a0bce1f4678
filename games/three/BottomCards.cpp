/*
 * Shows the bottom cards as one row, first as backs and later as faces for a limited time. Both
 * ways go through SetDownCard, which clears the old state and hides the title bar's figures; clear
 * brings them back. build must run first, because the other methods use the row it creates.
 */
#include "games/three/BottomCards.h"

#include "framework/ui/jishiqi.h"
#include "games/three/Messages.h"

namespace DaGong3 {
namespace {

constexpr int kInterval = 23;
constexpr int kFaceUpSeconds = 10;
/// Any card would do: only its back is seen.
constexpr uiCardList::Card kPlaceholder = 5;

}  // namespace

void BottomCards::build(engine::Node& place) {
    m_pRow = &place.addChild(
        uiCardList::createCardList(uiCardList::DIRECTION_BOTTOM, false, 0, kInterval, uiCard::CARD_RES_SMALL));
    m_pRow->setName("bottomCards");
    m_pRow->setAnchor({0.5f, 0});
    clear();
}

void BottomCards::showBacks() {
    SetDownCard(uiCardList::Cards(kBottomCards, kPlaceholder), true);
}

void BottomCards::showFaces(uiCardList::CardSpan cards) {
    SetDownCard(cards, false);
    // The timer starts after SetDownCard, whose call to clear would remove it again.
    m_pTimer = jishiqi::once(*m_pRow->parent(), kFaceUpSeconds, [this] { DowncardTimerProc(); });
}

void BottomCards::clear() {
    // Without this an earlier countdown could run out and clear cards shown since.
    if (m_pTimer) m_pTimer->removeFromParent();
    m_pRow->removaAllCards();
    m_pRow->setVisible(false);
    m_figures.panel().setVisible(true);
}

void BottomCards::SetDownCard(uiCardList::CardSpan cards, bool faceDown) {
    clear();
    m_figures.panel().setVisible(false);
    m_pRow->setBackFace(faceDown);
    m_pRow->setCards(cards, false);
    m_pRow->fitToCards();
    m_pRow->setVisible(true);
}

}  // namespace DaGong3
