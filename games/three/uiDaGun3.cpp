/*
 * Runs the three-player table on top of the shared climbing dialect. Server messages enter through
 * onGameMessage, which hands each known one to its handler and leaves the rest to the base. A hand
 * goes from its start through the deal, the roar phase and the bottom cards to play, and the
 * handlers keep the phase, the cards, the tags and the figures in step. A reconnect enters halfway
 * instead, through reLinkFunc, which rebuilds the table from one snapshot.
 */
#include "games/three/uiDaGun3.h"

#include <utility>

#include "games/three/CDaGong3.h"
#include "games/three/Presentation.h"

using namespace climbing;

namespace DaGong3 {
namespace {

// The deal is smaller than kHandSize by the bottom cards, since a hand reaches full size only when
// the banker takes them.
TableStyle style() {
    return {
        .setup = {.kindId = kKindThree,
                  .seats = kSeats,
                  .layout = "DaGunScene3.csb",
                  .talkElement = "talklist3",
                  .ignoresEmptyStatus = true},
        .dealtCards = kHandSize - kBottomCards,
        .figures = {.panel = "GameConfigPanel3",
                    .unusedPanel = "GameConfigPanel4",
                    .baseScore = "text_difen",
                    .trickPoints = "text_benlunfen"},
        .prizeText = "TaskTipText",
        .sortsCardsLeft = false,
        .autoReadyOffersTableChange = false,
    };
}

}  // namespace

uiDaGun3::uiDaGun3() : uiClimbingDialect(style(), kPresentation, CDaGong3()) {}

bool uiDaGun3::OnCreate() {
    if (!uiClimbingDialect::OnCreate()) return false;

    m_figures.showBaseScore(false);
    m_bottomCards.build(get("downCardsNode"));
    decodeCardsAheadIn("downCardsNode", uiCard::CARD_RES_SMALL);
    return true;
}

void uiDaGun3::ResetToReconnect() {
    uiClimbingDialect::ResetToReconnect();
    // Cleared after the base has reset, so that no phase from before the break is left.
    m_play.phase = Phase::kNone;
}

void uiDaGun3::ClearUIBeginGame() {
    uiClimbingDialect::ClearUIBeginGame();
    m_hand.clear();
    m_bottomCards.clear();
}

void uiDaGun3::onGameMessage(std::uint16_t sub, Payload payload) {
    switch (sub) {
        case SUB_HAND_START: return onMsgHandStart();
        case SUB_SEND_CARD: return deliver(payload, &uiDaGun3::onMsgSendPoker);
        case SUB_POWER: return deliver(payload, &uiDaGun3::onMsgPower);
        case SUB_BOTTOM_CARDS: return deliver(payload, &uiDaGun3::onMsgBottomCards);
        case SUB_RELINK: return deliver(payload, &uiDaGun3::reLinkFunc);
        case SUB_OUT_ORDER: return deliver(payload, &uiDaGun3::onMsgOutOrder);
        case SUB_END_GAME: return deliver(payload, &uiDaGun3::onMsgEndGame);
        case SUB_TABLE_CONFIG: return deliver(payload, &uiDaGun3::onMsgTableConfig);
        case SUB_CLOCK: return deliver(payload, &uiDaGun3::onMsgClock);
        case SUB_INFO: return deliver(payload, &uiDaGun3::onMsgInfo);
        default: return uiClimbingDialect::onGameMessage(sub, payload);
    }
}

void uiDaGun3::onMsgHandStart() {
    markHandRunning();
    m_play.phase = Phase::kNone;
    // This has to come before showBacks: it clears the bottom cards, which the backs then fill.
    ClearUIBeginGame();
    seats().hideAllTags();
    m_bottomCards.showBacks();
    m_actions.UpdateButtonStatus(STEP_NONE);
    m_endPanel.hide();
}

void uiDaGun3::onMsgSendPoker(const CMD_S_SendCard& deal) {
    // Set before the check of the chair, so that a deal to another seat also moves the table into
    // the roar phase.
    m_play.phase = Phase::kRoar;
    if (!isOwn(deal.chair)) return;

    showSeatFigures();
    // kRemove is tested first and so never reaches the range test below. Any other mode above
    // kRestore leaves the hand as it is.
    if (deal.mode == CMD_S_SendCard::kRemove) {
        m_hand.remove(deal.cards.get());
    } else if (deal.mode <= CMD_S_SendCard::kRestore) {
        m_hand.deal(deal.cards.get(), false);
    }
}

void uiDaGun3::onMsgPower(const CMD_S_Power_QX& power) {
    const std::optional<int> chair = power.chair.get();
    UpdatePower(chair, power.seconds, power.phase.get());
    // An ordinary turn ends here, with UpdatePower having done the work. What follows is for a
    // chair that has just become banker by roaring, and it may dereference the chair because an
    // empty one has returned.
    if (!chair || power.phase.get() != Phase::kRoar || !power.becomesBanker) return;

    m_actions.UpdateButtonStatus(STEP_NONE);
    m_clocks.StopTimerCount(locationOf(chair));
    m_effects.PlayOtherSound(kVoiceRoar, *chair);
    showTag(chair, TAG_BANKER);
}

void uiDaGun3::onRoar(int chair, bool yes) {
    m_actions.UpdateButtonStatus(STEP_NONE);
    uiClimbingDialect::onRoar(chair, yes);
}

void uiDaGun3::onMsgBottomCards(const CMD_S_BottomCards& bottom) {
    hideTagEverywhere(TAG_NO_ROAR);
    showTag(bottom.banker.get(), TAG_BANKER);
    m_actions.UpdateButtonStatus(STEP_NONE);
    m_bottomCards.showFaces(bottom.cards.get());
    // The faces are shown to everyone, but the cards join the hand only where the own chair is the
    // banker.
    if (isOwn(bottom.banker.get())) m_hand.take(bottom.cards.get());
}

void uiDaGun3::onMsgOutOrder(const CMD_S_OutOrder& finish) {
    for (int chair = 0; chair < kSeats; ++chair) {
        const int order = finish.order[chair];
        // An order outside 1 to kSeats is no finishing place. Skipping it here also keeps it from
        // using up m_bNextFinishIsOld below.
        if (order < 1 || order > kSeats) continue;

        if (order == 1 && isOwn(chair)) leaveTrust();
        // The exchange clears the flag at its first use. After a snapshot, orders {0, 1, 2} skip
        // chair 0, pass false for chair 1 and true for chair 2; without a snapshot each valid
        // order passes true.
        SetOutOrder(chair, order, !std::exchange(m_bNextFinishIsOld, false));
    }
}

void uiDaGun3::onMsgEndGame(const CMD_S_EndGame_QX& record) {
    if (m_actions.isTrustCoverShown()) leaveTrust();
    endHand(record);
}

void uiDaGun3::leaveTrust() {
    m_actions.showTrustCover(false);
    SetTrust(false);
}

void uiDaGun3::onMsgTableConfig(const CMD_S_TableConfig& config) {
    m_figures.setBaseScore(config.baseScore);
    m_figures.showTrickPoints(false);
}

/// A countdown of the server's own. The table has a clock for each seat and no other, so the own seat's shows it, as
/// long as the player's turn or ready clock does not run there.
void uiDaGun3::onMsgClock(const CMD_S_Clock& clock) {
    // Only a message that switches the clock on acts here; one that switches it off leaves the
    // clocks as they are.
    if (clock.on) m_clocks.showCountdown(kOwnLocation, clock.seconds);
}

void uiDaGun3::onMsgInfo(const CMD_S_Info& info) {
    // Trick points belong to the whole table and need no loop. The kinds below carry one value for
    // each chair.
    if (info.kind == CMD_S_Info::kTrickPoints) return showTrickPoints(info.trickPoints);

    for (int chair = 0; chair < kSeats; ++chair) {
        if (info.kind == CMD_S_Info::kCardCounts) showCardCount(chair, info.cardCounts[chair]);
        if (info.kind == CMD_S_Info::kPoints) m_figures.setCapturedPoints(ChairToLocation(chair), info.points[chair]);
    }
}

void uiDaGun3::reLinkFunc(const CMD_CS_msgReLink& snapshot) {
    setHandRunning(true);
    // Set for the finish message that follows the snapshot; onMsgOutOrder clears it again.
    m_bNextFinishIsOld = true;
    m_figures.setBaseScore(snapshot.baseScore);
    restore(Snapshot::of(snapshot));

    if (snapshot.phase == Phase::kPlay) m_figures.setTrickPoints(snapshot.trickPoints);
    if (snapshot.phase == Phase::kRoar) m_bottomCards.showBacks();
}

}  // namespace DaGong3
