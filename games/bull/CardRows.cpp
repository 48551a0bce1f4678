#include "games/bull/CardRows.h"

#include "engine/actions/Actions.h"
#include "framework/table/Players.h"

using namespace engine;

namespace DouNiu {
namespace {

/// Stands for a card that the client does not know. It never shows its face.
constexpr uiCardList::Card kUnknownCard = PokerDef::kBigJoker;

constexpr int kHandMargin = 1;
constexpr int kHandInterval = 128;
constexpr int kSmallRowInterval = 65;
constexpr float kSmallRowScale = 0.53f;
constexpr float kFlipSeconds = 0.2f;

/// A row starts at its seat and runs towards the middle.
constexpr Vec2 kSeatRowAnchors[] = {{0, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0.5f}};

/// The rows are numbered like the seats, without the own one.
int chairToLocal(int location) {
    return location > kOwnLocation ? location - 1 : location;
}

uiCardList& addRow(Node& holder, bool touchable, int interval, Vec2 anchor) {
    auto& row = holder.addChild(uiCardList::createCardList(uiCardList::DIRECTION_BOTTOM, touchable, kHandMargin,
                                                           interval, uiCard::CARD_RES_BIG));
    row.setAnchor(anchor);
    return row;
}

/// It has the size of a full hand from the start, so that it does not shift while it is dealt.
uiCardList& addSmallRow(Node& holder, Vec2 anchor) {
    uiCardList& row = addRow(holder, false, kSmallRowInterval, anchor);
    row.setSize({row.size().width + (kHandSize - 1) * kSmallRowInterval, row.size().height});
    row.setScale(kSmallRowScale);
    return row;
}

void showFaces(uiCardList& row, uiCardList::CardSpan cards) {
    row.setBackFace(false);
    row.setCards(cards, false);
}

}  // namespace

CardRows::CardRows(const Node& table)
    : m_pHandCards(&addRow(table.get("handCardPanel"), true, kHandInterval, {0.5f, 0})),
      m_pShowCards(&addSmallRow(table.get("porkNode_hand"), kCentreAnchor)) {
    for (std::size_t index = 0; index < m_pSeatCards.size(); ++index) {
        m_pSeatCards[index] = &addSmallRow(table.get("porkNode_" + std::to_string(index)), kSeatRowAnchors[index]);
    }
}

void CardRows::dealOwn(uiCardList::CardSpan cards) {
    m_vOwnCards.assign(cards.begin(), cards.end());
    if (cards.size() == kFirstCards) m_vOwnCards.push_back(kUnknownCard);
    m_bFifthKnown = false;
    m_pHandCards->setTouchEnabled(false);
    m_pHandCards->setBackFace(false);
    m_pHandCards->setDouniuCards(m_vOwnCards, true);
}

void CardRows::turnUpFifth(uiCardList::Card card) {
    if (m_vOwnCards.size() != kHandSize) return;
    m_vOwnCards.back() = card;
    m_bFifthKnown = true;
    showFaces(*m_pHandCards, m_vOwnCards);
    m_pHandCards->TurnBackToFront(kHandSize, kFlipSeconds);
}

void CardRows::openOwn() const {
    showFaces(*m_pShowCards, m_vOwnCards);
    if (!m_bFifthKnown) m_pShowCards->setBackFace(kHandSize, true);
    showFaces(*m_pHandCards, {});
}

void CardRows::dealBacks(int location, std::size_t count, float delay) const {
    uiCardList* row = rowAt(location);
    if (!row) return;
    // The wait is the row's own, so that whatever replaces the row's cards calls it off.
    row->run(after(delay, [row, count] {
        row->setBackFace(true);
        row->setCards(uiCardList::Cards(count, kUnknownCard), true);
    }));
}

void CardRows::open(int location, const Hand& cards) const {
    uiCardList* row = rowAt(location);
    if (!row) return;
    showFaces(*row, cards);
    for (int number = 1; number <= std::ssize(cards); ++number) row->TurnBackToFront(number, kFlipSeconds);
}

void CardRows::clear(int location) const {
    if (uiCardList* row = rowAt(location)) row->removaAllCards();
}

void CardRows::clearAll() const {
    for (uiCardList* row : m_pSeatCards) row->removaAllCards();
    showFaces(*m_pHandCards, {});
    m_pShowCards->removaAllCards();
}

uiCardList* CardRows::rowAt(int location) const {
    const bool hasRow = location >= 0 && location < kSeats && location != kOwnLocation;
    return hasRow ? m_pSeatCards[chairToLocal(location)] : nullptr;
}

}  // namespace DouNiu
