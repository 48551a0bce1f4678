// What the server tells of a running hand.

#include "games/climbing/uiClimbingTable.h"

namespace climbing {
namespace {

constexpr FACE_TAG kOrderTags[] = {TAG_ORDER1, TAG_ORDER2, TAG_ORDER3};
constexpr int kLastAnnouncedOrder = 2;

// Any phase other than roar or play gives STEP_NONE.
ACTION_STEP stepOf(Phase phase) {
    if (phase == Phase::kRoar) return STEP_ROAR;
    return phase == Phase::kPlay ? STEP_PLAY : STEP_NONE;
}

}  // namespace

/// A server that deals straight after a hand must not have the new cards covered or cleared by the old countdowns.
void uiClimbingTable::markHandRunning() {
    setHandRunning(true);
    m_hand.restartHints();
    followUps().callOff();
}

void uiClimbingTable::showSeatFigures() {
    for (int location = 0; location < GetMaxPlayer(); ++location) m_figures.showAtSeat(location, true);
}

// Gives the turn to a chair, or to nobody when it is empty. Without a phase the clock, the seat's
// cards and the tags still change, but the buttons and the stored phase stay as they were.
void uiClimbingTable::UpdatePower(std::optional<int> chair, int seconds, std::optional<Phase> phase) {
    m_play.turn = chair;
    if (phase && isOwn(chair)) m_actions.UpdateButtonStatus(stepOf(*phase));

    m_clocks.stopAll();
    m_clocks.StartTimerCount(locationOf(chair), seconds);
    m_seatCards.clearPlay(locationOf(chair));
    for (FACE_TAG tag : {TAG_PASS, TAG_NO_ROAR, TAG_ROAR}) showTag(chair, tag, SHOW_OFF);

    if (phase == Phase::kRoar || phase == Phase::kPlay) m_play.phase = *phase;
    if (phase != Phase::kPlay) return;
    // The own player's step was already set at the top. Here another player's turn in the play
    // phase takes the buttons away; in the roar phase the method has returned before this and
    // leaves them.
    if (!isOwn(chair)) return m_actions.UpdateButtonStatus(STEP_NONE);
    m_hand.restartHints();
    // Passing depends on there being a play to answer, which onOutCard records in hasPlay.
    m_actions.allowPass(m_play.trick.hasPlay);
}

void uiClimbingTable::onRoar(int chair, bool yes) {
    m_effects.PlayOtherSound(yes ? kVoiceRoar : kVoiceNoRoar, chair);
    showTag(chair, yes ? TAG_ROAR : TAG_NO_ROAR);
}

void uiClimbingTable::onOutCard(int chair, const Cards& cards, int declaredType) {
    m_actions.UpdateButtonStatus(STEP_NONE);
    m_seatCards.throwPlay(ChairToLocation(chair), cards, m_hand);
    // No cards means a pass. The stored trick is left alone then, so the last real play remains
    // the one to beat.
    if (cards.empty()) {
        showTag(chair, TAG_PASS);
        m_effects.PlayOtherSound(kVoicePass, chair);
    } else {
        m_play.trick = {.hasPlay = true, .cards = cards, .declaredType = declaredType};
        m_effects.announcePlay(m_rules, cards, declaredType, chair);
    }
}

void uiClimbingTable::onNewTrick() {
    m_play.trick = {};
    hideTagEverywhere(TAG_PASS);
    for (int location = 0; location < GetMaxPlayer(); ++location) m_seatCards.clearPlay(location);
}

void uiClimbingTable::onTrust(int chair, bool on) {
    showTag(chair, TAG_TRUST, on ? SHOW_ON : SHOW_OFF);
    if (isOwn(chair)) m_actions.showTrustCover(on);
}

void uiClimbingTable::showCardCount(int chair, int count) {
    const int location = ChairToLocation(chair);
    if (location == kNowhere) return;

    m_figures.setCardCount(location, count);
    if (location == kOwnLocation) m_hand.spaceFor(count);
    // The alarm goes on at one card and off at none. Another count, say 5, leaves it as it was.
    if (count == 0 || count == 1) m_effects.SetAlarm(location, count == 1);
}

void uiClimbingTable::showTrickPoints(int points) {
    m_figures.setTrickPoints(points);
    m_figures.showTrickPoints(true);
}

void uiClimbingTable::showHand(int chair, Cards cards) {
    // The cards come by value, so sorting them does not touch the caller's list.
    SortByIndex(cards, false);
    m_seatCards.showHand(ChairToLocation(chair), cards);
}

void uiClimbingTable::clearSeatTags(int chair) {
    for (FACE_TAG tag : {TAG_OFFLINE, TAG_READY}) showTag(chair, tag, SHOW_OFF);
}

void uiClimbingTable::SetOutOrder(int chair, int order, bool takeOver) {
    // The tags are indexed by order minus one, so 0 or 4 would read outside the array; such a
    // chair gets no tag.
    if (order < 1 || order > std::ssize(kOrderTags)) return;

    showTag(chair, kOrderTags[order - 1]);
    if (takeOver && order <= kLastAnnouncedOrder) m_effects.announceTakeOver(chair);
}

}  // namespace climbing
