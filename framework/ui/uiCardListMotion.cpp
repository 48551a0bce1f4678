// Dealing, throwing and flipping.

#include "engine/actions/Actions.h"
#include "framework/ui/uiCardList.h"

using engine::Vec2;

namespace {

constexpr float kDealSeconds = 0.02f;
constexpr float kBullDealSeconds = 0.1f;
constexpr int kBullHiddenCard = 5;

constexpr int kThrownMargin = 50;
constexpr int kThrownInterval = 30;
/// Each card of a throw starts this much later than the one before.
constexpr float kThrowStagger = 0.005f;
constexpr float kFlyInSeconds = 0.1f;

}  // namespace

void uiCardList::setCards(CardSpan cards, bool animated) {
    // With no cards afterEach is not called, so an empty deal is marked as finished here.
    m_bDealFinished = cards.empty();
    deal(cards, animated ? kDealSeconds : 0, [this](bool last) { m_bDealFinished = last; });
}

void uiCardList::setDouniuCards(CardSpan cards, bool animated) {
    deal(cards, animated ? kBullDealSeconds : 0, [this, animated](bool) {
        // Runs after each card; until the fifth has been added, cardNumber finds nothing and the
        // call has no effect.
        if (animated) setBackFace(kBullHiddenCard, true);
    });
}

/// Replaces the cards: all at once when `secondsPerCard` is 0.
void uiCardList::deal(CardSpan cards, float secondsPerCard, const std::function<void(bool last)>& afterEach) {
    removaAllCards();
    for (std::size_t index = 0; index < cards.size(); ++index) {
        // Holds copies of the card and of afterEach, because a delayed call runs after deal has
        // returned, when the span may be gone. A byte that is no card adds nothing but still
        // reaches afterEach, so the last one ends the deal even then.
        const auto dealOne = [this, afterEach, card = cards[index], last = index + 1 == cards.size()] {
            addOneCard(card);
            afterEach(last);
        };
        if (secondsPerCard > 0) {
            run(engine::after(secondsPerCard * static_cast<float>(index), dealOne));
        } else {
            dealOne();
        }
    }
}

std::unique_ptr<uiCardList> uiCardList::createAndThrowCards(CardSpan cards, Vec2 from, Vec2 to, DIRECTION direction) {
    if (cards.empty()) return nullptr;

    auto row = createCardList(direction, false, kThrownMargin, kThrownInterval, uiCard::CARD_RES_BIG);
    for (Card card : cards) row->append(card, false);
    row->flyCard(from, to);
    return row;
}

void uiCardList::flyCard(Vec2 from, Vec2 to) {
    if (m_bTouchable) return;

    for (std::size_t index = 0; index < m_vCards.size(); ++index) {
        const float wait = kThrowStagger * static_cast<float>(index);
        // Half of the wait is taken off the flight: the card at index 10 waits 0.05, flies 0.075
        // and lands at 0.125. Past index 40 the time would fall below zero without the limit.
        const float flight = std::max(kFlyInSeconds - wait / 2, 0.0f);
        // The row will stand at `to`, so the offset makes the card start from `from`: a throw from
        // (100, 100) to (400, 300) shifts it by (-300, -200).
        m_vCards[index]->setPosition(placeOf(index) + from - to);
        m_vCards[index]->run(engine::sequence(engine::delay(wait), engine::moveTo(flight, placeOf(index))));
    }
    fitToCards();
    setPosition(to);
}

std::unique_ptr<uiCardList> uiCardList::throwCardToPosition(CardSpan cards, Vec2 to) {
    setSelectedCards(cards);
    const std::vector<uiCard*> thrown = getSelectedCards();
    if (thrown.empty()) return nullptr;

    auto row = createCardList(m_direction, false, m_iMargin, kThrownInterval, m_resourceType);
    row->setPosition(to);
    for (std::size_t index = 0; index < thrown.size(); ++index) {
        uiCard& card = *thrown[index];
        // Read before addOneCard, since position() then counts in the new row's space.
        const Vec2 onScreen = toWorld(card.position());
        row->addOneCard(card, false);
        // Stops the raise that setSelectedCards has just begun, which would disturb the flight,
        // and clears the mark.
        card.settleAt(row->toLocal(onScreen));
        card.flyToList(row->placeOf(index), {}, kThrowStagger * static_cast<float>(index));
    }
    row->fitToCards();
    adjustCards();
    return row;
}

void uiCardList::TurnBackToFront(int number, float seconds) {
    uiCard* card = cardNumber(number);
    if (!card) return;

    auto& back = add<engine::Sprite>(uiCard::backFrame(uiCard::CARD_RES_BIG));
    back.setScale(card->scale());
    back.setPosition(card->position());
    back.run(engine::sequence(engine::scaleTo(seconds, Vec2{0, 1}), engine::removeSelf()));

    // The card stays hidden while the back shrinks to no width. It is then narrowed to nothing
    // before it shows, so it does not flash at full width. The whole flip takes twice `seconds`.
    card->setVisible(false);
    card->run(engine::sequence(engine::delay(seconds), engine::scaleTo(0, Vec2{0, 1}), engine::show(),
                               engine::scaleTo(seconds, 1.0f)));
}
