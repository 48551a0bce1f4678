/*
 * Keeps two rows of cards for each location: a small one that build() creates and showHand()
 * refills, and a played one that is made anew for each play. throwPlay() and layPlay() differ in
 * how the row is made and in its parent, and both hand it to keepPlay(), which replaces the
 * earlier one. Until build() has run, has() refuses all locations and the calls do nothing.
 */
#include "games/climbing/SeatCards.h"

#include <string>

using engine::Vec2;

namespace climbing {
namespace {

struct Side {
    Vec2 playAnchor;
    Vec2 thrownFrom;  ///< from where the play lands
    uiCardList::DIRECTION smallCards;
};

/// By location: left, bottom, right, top.
constexpr Side kSides[] = {
    {{0, 0}, {-300, -100}, uiCardList::DIRECTION_LEFT},
    {{0.5f, 1}, {}, uiCardList::DIRECTION_LEFT},
    {{1, 0}, {300, -100}, uiCardList::DIRECTION_RIGHT},
    {{0.5f, 1}, {400, 300}, uiCardList::DIRECTION_RIGHT},
};

constexpr int kPlayInterval = 30;
constexpr float kPlayScale = 0.65f;

std::unique_ptr<uiCardList> makeRow(int interval, uiCard::cardResourceType size) {
    return uiCardList::createCardList(uiCardList::DIRECTION_BOTTOM, false, 0, interval, size);
}

}  // namespace

// At most four locations, the length of kSides. Call it once: rows are appended, and a location is
// its index in m_vRows.
void SeatCards::build(int locations, int smallCardInterval) {
    for (int location = 0; location < locations; ++location) {
        auto row = makeRow(smallCardInterval, uiCard::CARD_RES_SMALL);
        row->setName("shownCards_" + std::to_string(location));
        m_vRows.push_back({.small = &m_seats.part(location, "SmallcardNode_").addChild(std::move(row))});
    }
}

void SeatCards::throwPlay(int location, CardSpan cards, OwnHand& ownHand) {
    if (!has(location)) return;

    engine::Node& panel = m_table.get("handCardPanel");
    // The row becomes a child of the hand panel, so the place's origin is converted to the panel's
    // coordinates. layPlay() hangs its row on the place itself and needs no conversion.
    const Vec2 to = panel.toLocal(playPlace(location).toWorld({}));
    // The player's own cards leave the hand; those of others start beside the target, for location
    // 0 at (-300, -100) from it.
    auto row = location == kOwnLocation ? ownHand.throwCards(cards, to)
                                        : uiCardList::createAndThrowCards(cards, to + kSides[location].thrownFrom, to);
    keepPlay(location, std::move(row), panel);
}

void SeatCards::layPlay(int location, CardSpan cards) {
    if (!has(location)) return;

    auto row = makeRow(kPlayInterval, uiCard::CARD_RES_BIG);
    row->setCards(cards, false);
    row->fitToCards();
    keepPlay(location, std::move(row), playPlace(location));
}

void SeatCards::keepPlay(int location, std::unique_ptr<uiCardList> row, engine::Node& parent) {
    // The old play goes even when there is no new row, so a throw that yields none leaves the
    // place empty.
    clearPlay(location);
    if (!row) return;

    row->setName("playedCards_" + std::to_string(location));
    row->setScale(kPlayScale);
    row->setAnchor(kSides[location].playAnchor);
    // The place's z order is passed on because the parent may be the hand panel instead.
    m_vRows[location].played = parent.addChild(std::move(row), playPlace(location).zOrder());
}

void SeatCards::showHand(int location, CardSpan cards) {
    if (has(location)) m_vRows[location].small->setSmallcardShowType(cards, kSides[location].smallCards);
}

void SeatCards::clearPlay(int location) {
    if (has(location) && m_vRows[location].played) m_vRows[location].played->removeFromParent();
}

void SeatCards::clear(int location) {
    clearPlay(location);
    showHand(location, {});
}

engine::Node& SeatCards::playPlace(int location) const {
    return m_table.get("porkNode_" + std::to_string(location));
}

}  // namespace climbing
