// What makes a row the player's own hand.

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "framework/ui/uiCardList.h"

using engine::Rect;
using engine::Touch;
using engine::Vec2;

namespace {

Vec2 middleOfEdge(uiCardList::DIRECTION edge, float margin) {
    const engine::Size view = engine::Director::shared().viewSize();
    switch (edge) {
        case uiCardList::DIRECTION_LEFT: return {margin, view.height / 2};
        case uiCardList::DIRECTION_RIGHT: return {view.width - margin, view.height / 2};
        case uiCardList::DIRECTION_TOP: return {view.width / 2, view.height - margin};
        default: return {view.width / 2, margin};
    }
}

// Takes the corners in either order: a drag from x 80 back to 30 gives x 30 and width 50.
// Fractions of the width and height are cut off.
Rect spannedBy(Vec2 from, Vec2 to) {
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::trunc(std::abs(to.x - from.x)),
            std::trunc(std::abs(to.y - from.y))};
}

}  // namespace

void uiCardList::becomeTouchable() {
    m_bTouchable = true;
    // The edge point is in view space and has to be converted for the parent, so the row needs a
    // parent when it is placed.
    setPlacement([edge = m_direction, margin = static_cast<float>(m_iMargin)](Node& row) {
        row.setPosition(row.parent()->toLocal(middleOfEdge(edge, margin)));
    });
    listen({.began = [this](const Touch& touch) { return touchBegan(touch); },
            .moved = [this](const Touch& touch) { touchMoved(touch); },
            .ended = [this](const Touch&) { touchEnded(); },
            .cancelled = [this](const Touch&) { touchEnded(); },
            .wouldClaim = [this](Vec2 world) { return claimsTouch(world); }});
}

uiCard* uiCardList::getCardByPt(Vec2 point) const {
    if (m_vCards.empty() || point.x < 0 || point.x > size().width) return nullptr;
    if (m_iInterval <= 0) return m_vCards.back();

    // At an interval of 30, x 95 falls on index 3. The last card shows its full width, so x 200 in
    // a row of five big cards gives 6 and is held to 4.
    const auto index = static_cast<std::size_t>(static_cast<int>(point.x) / m_iInterval);
    return m_vCards[std::min(index, m_vCards.size() - 1)];
}

Rect uiCardList::visibleRect(const uiCard& card) const {
    const Vec2 corner = card.position() - card.size().centre();
    const bool covered = !m_vCards.empty() && &card != m_vCards.back();
    const float width = covered ? std::min(static_cast<float>(m_iInterval), card.size().width) : card.size().width;
    return {corner.x, corner.y, width, card.size().height};
}

bool uiCardList::isTouchValid(Vec2 world) const {
    return !m_vCards.empty() && Rect::of(size()).contains(toLocal(world));
}

bool uiCardList::claimsTouch(Vec2 world) const {
    return m_bTouchEnabled && !m_bBackFace && isTouchValid(world);
}

bool uiCardList::touchBegan(const Touch& touch) {
    // A touch beside the row unselects its cards but is not claimed, so what lies there can still
    // take it.
    if (m_bTouchEnabled && !isTouchValid(touch.location)) adjustCards();
    if (!claimsTouch(touch.location)) return false;

    // claimsTouch has made sure that the row has cards and that the point lies within it, so a
    // card is found.
    getCardByPt(toLocal(touch.location))->touchBegan(touch);
    return true;
}

void uiCardList::touchMoved(const Touch& touch) {
    if (!m_bTouchEnabled || !isTouchValid(touch.location)) {
        for (uiCard* card : m_vCards) card->setIsTouched(false);
        // m_bMovedIn stays set: back in the row, the same drag does not toggle a card a second
        // time.
        return adjustCards();
    }
    // Spans the whole drag, so a fast finger skips no card; a card that is reported again ignores
    // it by m_bMovedIn.
    const Rect swept = spannedBy(toLocal(touch.start), toLocal(touch.location));
    for (uiCard* card : m_vCards) {
        // The line between two cards belongs to the right one, as it does for a tap.
        const Rect strip = visibleRect(*card);
        if (strip.intersects(swept) && swept.x < strip.right()) card->touchMoved();
    }
}

void uiCardList::touchEnded() {
    // Goes to the whole row, because a drag may have marked several cards. If touches were
    // disabled meanwhile, the marks are cleared without a toggle.
    for (uiCard* card : m_vCards) m_bTouchEnabled ? card->touchEnd() : card->touchCancel();
}
