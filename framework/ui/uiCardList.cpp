/*
 * Keeps a row of cards in step with the node tree: the sprites are child nodes, and m_vCards lists
 * the ones that count as the row's cards, from left to right. Cards enter through addOneCard,
 * which also takes them off a former row's list, and the queries by byte or by selection walk the
 * same list. adjustCards derives each position from the index, so code that changes the list
 * without a relayout must call it afterwards or place the cards itself.
 */
#include "framework/ui/uiCardList.h"

#include <algorithm>
#include <utility>

using engine::Vec2;

namespace {

/// By DIRECTION.
constexpr float kRotations[] = {90, 0, 270, 180};

constexpr std::size_t kSmallCardsPerLine = 15;
constexpr float kSmallCardLineHeight = 31;

std::vector<PorkType> asIndexes(const uiCardList::Cards& cards) {
    return {cards.begin(), cards.end()};
}

}  // namespace

std::unique_ptr<uiCardList> uiCardList::createCardList(DIRECTION direction, bool touchable, int margin, int interval,
                                                       uiCard::cardResourceType type) {
    auto row = std::make_unique<uiCardList>();
    row->m_direction = direction;
    row->m_resourceType = type;
    row->m_iMargin = margin;
    row->m_iInterval = interval;
    row->setSize(uiCard::sizeOf(uiCard::CARD_RES_BIG));
    row->setRotation(kRotations[direction]);
    if (touchable) row->becomeTouchable();
    return row;
}

void uiCardList::resetCardsWithIndex(std::span<const PorkType> cards, bool animated) {
    Cards bytes;
    // A value that does not fit a byte becomes no card, which is skipped later. Cut down instead,
    // 257 would turn into card 1.
    for (PorkType card : cards)
        bytes.push_back(std::in_range<Card>(card) ? static_cast<Card>(card) : PokerDef::kNoCard);
    setCards(bytes, animated);
}

void uiCardList::setSmallcardShowType(CardSpan cards, DIRECTION direction) {
    removaAllCards();
    for (Card byte : cards) {
        auto card = uiCard::createOneCard(byte, m_resourceType);
        if (!card) continue;

        // Counting children rather than input bytes leaves no gap for a skipped one. Lines are
        // numbered from 1: the sixteenth card has x 0 and y -62, one line below the first at -31.
        const auto x = static_cast<float>(childCount() % kSmallCardsPerLine) * static_cast<float>(m_iInterval);
        const std::size_t line = childCount() / kSmallCardsPerLine + 1;
        const auto y = static_cast<float>(line) * -kSmallCardLineHeight;
        if (direction == DIRECTION_LEFT || direction == DIRECTION_RIGHT) {
            const bool leftwards = direction == DIRECTION_RIGHT;
            card->setAnchor({leftwards ? 1.0f : 0.0f, 0});
            card->setPosition({leftwards ? -x : x, y});
        }
        addChild(std::move(card));
    }
}

void uiCardList::addOneCard(Card card) {
    append(card, true);
}

void uiCardList::append(Card card, bool relayout) {
    if (auto sprite = uiCard::createOneCard(card, m_resourceType)) addOneCard(addChild(std::move(sprite)), relayout);
}

void uiCardList::addOneCard(uiCard& card, bool relayout) {
    if (card.parent() != this) {
        // The former row must forget the card, or it would go on placing and reporting one that is
        // no longer its child. Closing the gap there is left to the caller.
        if (auto* formerRow = dynamic_cast<uiCardList*>(card.parent())) std::erase(formerRow->m_vCards, &card);
        card.reparent(*this);
    }
    if (std::ranges::find(m_vCards, &card) == m_vCards.end()) m_vCards.push_back(&card);
    if (m_bBackFace) card.setBackFace(true);
    if (relayout) adjustCards();
}

void uiCardList::deleteOneCard(uiCard& card) {
    if (std::erase(m_vCards, &card) > 0) card.removeFromParent();
    adjustCards();
}

void uiCardList::deleteOneCard(Card card) {
    if (uiCard* sprite = getCardByType(card, false)) deleteOneCard(*sprite);
}

std::unique_ptr<uiCardList> uiCardList::deleteCards(CardSpan cards) {
    auto row = createCardList(m_direction, m_bTouchable, m_iMargin, m_iInterval, m_resourceType);
    for (Card card : cards) {
        // Each card leaves m_vCards as it moves, so a repeated byte finds the next copy: {5, 5}
        // takes two cards out of 5 5 9 and leaves the 9.
        if (uiCard* sprite = getCardByType(card, false)) row->addOneCard(*sprite, true);
    }
    adjustCards();
    return row;
}

void uiCardList::removaAllCards() {
    // Ends a deal still under way, whose waiting cards would otherwise land among the new ones.
    stopAllActions();
    m_vCards.clear();
    removeAllChildren();
}

void uiCardList::adjustCards() {
    if (m_bTouchable) fitToCards();
    for (std::size_t index = 0; index < m_vCards.size(); ++index) m_vCards[index]->settleAt(placeOf(index));
}

void uiCardList::fitToCards() {
    if (m_vCards.empty()) return;

    // The last centre plus half a card is the far corner. Five big cards at an interval of 30 give
    // 59 + 120 + 59 = 238 by 164.
    const Vec2 topRight = placeOf(m_vCards.size() - 1) + uiCard::sizeOf(m_resourceType).centre();
    setSize({topRight.x, topRight.y});
}

Vec2 uiCardList::placeOf(std::size_t index) const {
    return uiCard::sizeOf(m_resourceType).centre() +
           Vec2{static_cast<float>(m_iInterval), 0} * static_cast<float>(index);
}

void uiCardList::setBackFace(bool back) {
    m_bBackFace = back;
    for (uiCard* card : m_vCards) card->setBackFace(back);
}

void uiCardList::setBackFace(int number, bool back) {
    uiCard* card = cardNumber(number);
    if (!card) return;

    // The mark belongs to the row even though one card turns: while it is true, cards added later
    // are turned as well and the row claims no touch.
    m_bBackFace = back;
    card->setBackFace(back);
}

uiCard* uiCardList::cardNumber(int number) const {
    return number >= 1 && number <= std::ssize(m_vCards) ? m_vCards[number - 1] : nullptr;
}

uiCardList::Cards uiCardList::getCards() const {
    Cards bytes;
    for (const uiCard* card : m_vCards) bytes.push_back(card->getCardIndex());
    return bytes;
}

uiCardList::Cards uiCardList::cardsThatAre(bool selected) const {
    Cards bytes;
    for (const uiCard* card : m_vCards) {
        if (card->getIsSelected() == selected) bytes.push_back(card->getCardIndex());
    }
    return bytes;
}

uiCardList::Cards uiCardList::getCheckedCards() const {
    return cardsThatAre(true);
}

uiCardList::Cards uiCardList::getUnCheckedCards() const {
    return cardsThatAre(false);
}

std::vector<PorkType> uiCardList::getCardsIndex() const {
    return asIndexes(getCards());
}

std::vector<PorkType> uiCardList::getSelectedIndex() const {
    return asIndexes(getCheckedCards());
}

std::vector<PorkType> uiCardList::getUnSelectedIndex() const {
    return asIndexes(getUnCheckedCards());
}

std::vector<uiCard*> uiCardList::getSelectedCards() const {
    // A copy, so the caller can move cards out of the row while walking it.
    std::vector<uiCard*> selected = m_vCards;
    std::erase_if(selected, [](const uiCard* card) { return !card->getIsSelected(); });
    return selected;
}

uiCard* uiCardList::getCardByType(Card card, bool skipSelected) const {
    const auto found = std::ranges::find_if(m_vCards, [&](const uiCard* sprite) {
        return sprite->getCardIndex() == card && !(skipSelected && sprite->getIsSelected());
    });
    return found == m_vCards.end() ? nullptr : *found;
}

void uiCardList::clearSelection() {
    for (uiCard* card : m_vCards) card->setIsSelected(false);
}

void uiCardList::setSelectedCards(CardSpan cards) {
    // Lowers whatever was raised, so that outDeque steps up from the resting place.
    adjustCards();
    for (Card card : cards) {
        // Skipping cards already raised lets a repeated byte raise a second copy.
        if (uiCard* sprite = getCardByType(card, true)) {
            sprite->setIsSelected(true);
            sprite->outDeque();
        }
    }
}
