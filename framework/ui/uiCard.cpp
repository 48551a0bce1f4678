/*
 * Turns card numbers into pictures and lets touches raise or lower a card. A number becomes a
 * frame name through kSheets, and the name is looked up in the shared frame cache, so the sheet
 * named by sheetOf has to be loaded first. A failed lookup leaves both the picture and the card's
 * state as they were. The touch methods share flags that last until touchEnd or touchCancel, and
 * they move the card through toggle and outDeque.
 */
#include "framework/ui/uiCard.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Missing.h"
#include "runtime/util/GetFormatString.h"

namespace {

// The rows of kSheets must keep the order of cardResourceType, since the type is the index.
// `frameFormat` takes a suit letter and then a number, while `back` is a finished name.
struct CardSheet {
    const char* sheet;
    const char* frameFormat;
    const char* back;
    engine::Size size;
};

/// By cardResourceType.
constexpr CardSheet kSheets[] = {
    {"sheet/bigCard.plist", "bigCard_%c%02d.png", "bigCard_e03.png", {118, 164}},
    {"sheet/smallCard.plist", "smallCard_%c%02d.png", "smallCard_e03.png", {23, 31}},
    {"sheet/smallJiaoCard.plist", "S_Card_%c%02d.png", "S_Card_e03.png", {39, 52}},
};

constexpr int kRaiseTag = 1001;
constexpr float kRaiseHeight = 20;
constexpr float kRaiseSeconds = 0.05f;
constexpr float kThrowSeconds = 0.1f;

/// The sheets count the jokers as a fifth suit.
std::string faceName(PorkType card, uiCard::cardResourceType type) {
    // Cards count from 1, hence the shift before the division and the remainder. With thirteen
    // cards to a suit, 14 gives 'b' and 1, and so bigCard_b01.png.
    const int suitLetter = 'a' + (card - 1) / PokerDef::kCardsPerSuit;
    const int number = (card - 1) % PokerDef::kCardsPerSuit + 1;
    return GetFormatString(kSheets[type].frameFormat, suitLetter, number);
}

engine::SpriteFrame findPicture(const std::string& name) {
    engine::SpriteFrame frame = engine::SpriteFrameCache::shared().find(name);
    if (!frame) engine::reportMissing("frame", name);
    return frame;
}

}  // namespace

std::unique_ptr<uiCard> uiCard::createOneCard(PorkType card, cardResourceType type) {
    auto sprite = std::make_unique<uiCard>();
    sprite->m_resourceType = type;
    sprite->setShowCard(card, true);
    return sprite->frame() ? std::move(sprite) : nullptr;
}

engine::SpriteFrame uiCard::getFrameByPorkType(PorkType card, cardResourceType type) {
    return card > PokerDef::kNoCard && card <= PokerDef::kBigJoker ? findPicture(faceName(card, type))
                                                                   : engine::SpriteFrame{};
}

engine::SpriteFrame uiCard::backFrame(cardResourceType type) {
    return findPicture(kSheets[type].back);
}

engine::Size uiCard::sizeOf(cardResourceType type) {
    return kSheets[type].size;
}

std::string_view uiCard::sheetOf(cardResourceType type) {
    return kSheets[type].sheet;
}

void uiCard::setBackFace(bool back) {
    engine::SpriteFrame picture = back ? backFrame(m_resourceType) : getFrameByPorkType(m_card, m_resourceType);
    if (!picture) return;

    setFrame(std::move(picture));
    m_bBackFace = back;
}

void uiCard::setShowCard(PorkType card, bool keep) {
    engine::SpriteFrame picture = getFrameByPorkType(card, m_resourceType);
    if (!picture) return;

    setFrame(std::move(picture));
    // Without `keep` the old m_card stays, so setBackFace(false) brings its picture back.
    if (keep) m_card = static_cast<PokerDef::Card>(card);
}

void uiCard::touchBegan(const engine::Touch& touch) {
    if (!m_bBackFace && hitTest(touch.location)) m_bTouched = true;
}

void uiCard::touchMoved() {
    if (m_bMovedIn || m_bBackFace) return;

    // The first move uses up the touch: clearing m_bTouched keeps touchEnd from toggling back, and
    // m_bMovedIn makes later moves do nothing.
    m_bTouched = false;
    m_bMovedIn = true;
    toggle();
}

void uiCard::touchEnd() {
    if (m_bTouched) toggle();
    touchCancel();
}

void uiCard::touchCancel() {
    m_bTouched = false;
    m_bMovedIn = false;
}

void uiCard::toggle() {
    m_bSelected = !m_bSelected;
    outDeque();
}

void uiCard::outDeque() {
    // The move is relative, so each call needs a change of the mark before it: two calls for a
    // selected card would raise it by 40.
    run(engine::moveBy(kRaiseSeconds, {0, m_bSelected ? kRaiseHeight : -kRaiseHeight}), kRaiseTag);
}

void uiCard::settleAt(engine::Vec2 point) {
    m_bSelected = false;
    // A raise still running would go on shifting the card away from the point.
    stopActions(kRaiseTag);
    setPosition(point);
}

void uiCard::flyToList(engine::Vec2 target, std::function<void()> arrived, float delay) {
    // The wait is taken out of the flight: a delay of 0.03 leaves 0.07 for the move, and one of
    // 0.1 or more waits 0.1 and then jumps.
    const float wait = std::min(delay, kThrowSeconds);
    std::vector<engine::Action> flight{engine::delay(wait), engine::moveTo(kThrowSeconds - wait, target)};
    if (arrived) flight.push_back(engine::call(std::move(arrived)));
    run(engine::sequence(std::move(flight)));
}
