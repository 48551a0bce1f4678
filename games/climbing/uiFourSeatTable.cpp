/*
 * Turns the server's messages for a four-seat table into changes of the hand, the seats, the
 * buttons and the figures. onGameMessage picks a handler by the message number and leaves numbers
 * it does not list to the base class. The handlers share the turn and phase in m_play, which
 * UpdatePower sets, and the sprite of the called card. A player who comes back gets one snapshot
 * instead of the single messages: reLinkFunc restores the common part first and then lays the
 * tags, called card and points of these games over it.
 */
#include "games/climbing/uiFourSeatTable.h"

#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/session/GameDataCache.h"

namespace climbing::four {
namespace {

constexpr int kSecondsAfterTrust = 17;

}  // namespace

// Extends a copy of the default sheets, so the defaults themselves stay as they are.
std::vector<std::string_view> sheetsWithCalledCard() {
    std::vector<std::string_view> sheets = TableSetup().sheets;
    sheets.push_back("sheet/smallJiaoCard.plist");
    return sheets;
}

uiFourSeatTable::uiFourSeatTable(TableStyle style, const Presentation& presentation, const RulesEngine& rules,
                                 uiCard::cardResourceType calledCardSize)
    : uiClimbingDialect(std::move(style), presentation, rules), m_calledCardSize(calledCardSize) {}

// The base class must succeed first; if it fails, no cards are decoded and the failure is passed
// on.
bool uiFourSeatTable::OnCreate() {
    if (!uiClimbingDialect::OnCreate()) return false;
    decodeCardsAheadIn("JiaopaiNode", m_calledCardSize);
    return true;
}

void uiFourSeatTable::onGameMessage(std::uint16_t sub, Payload payload) {
    using Self = uiFourSeatTable;
    switch (sub) {
        case SUB_SEND_CARD: return deliver(payload, &Self::onMsgSendCard);
        case SUB_POWER: return deliver(payload, &Self::onMsgPower);
        case SUB_CALL_CARD: return deliver(payload, &Self::onMsgCallCard);
        case SUB_RELINK: return deliver(payload, &Self::reLinkFunc);
        case SUB_CAPTURED_POINTS: return deliver(payload, &Self::onMsgCapturedPoints);
        case SUB_CARD_COUNT: return deliver(payload, &Self::onMsgCardCount);
        case SUB_ROUND_POINTS: return deliver(payload, &Self::onMsgRoundPoints);
        case SUB_OUT_ORDER: return deliver(payload, &Self::onMsgOutOrder);
        case SUB_END_GAME: return deliver(payload, &Self::onMsgEndGame<CMD_S_EndGame_QX>);
        case SUB_REVEAL: return deliver(payload, &Self::onMsgReveal);
        case SUB_TABLE_CONFIG: return deliver(payload, &Self::onMsgTableConfig);
        default: return uiClimbingDialect::onGameMessage(sub, payload);
    }
}

// Every deal marks the hand as running and shows the figures, but only kNewHand clears the table
// first. That clearing has to come before the cards are dealt.
void uiFourSeatTable::onMsgSendCard(const CMD_S_SendCard& deal) {
    markHandRunning();
    if (deal.deal == CMD_S_SendCard::kNewHand) {
        ClearUIBeginGame();
        seats().hideAllTags();
    }
    showSeatFigures();
    // A deal value above kSameHand ends here: the old countdowns are called off, yet the cards in
    // hand, the buttons and the end panel are not touched.
    if (deal.deal > CMD_S_SendCard::kSameHand) return;

    m_hand.deal(deal.cards.get(), true);
    m_actions.offerTableChange(false);
    m_actions.offerReady(false);
    m_endPanel.hide();
    hideTagEverywhere(TAG_READY);
}

void uiFourSeatTable::onMsgPower(const CMD_S_Power_QX& power) {
    UpdatePower(power.chair.get(), power.seconds, power.phase.get());
}

/// The server answers for a player whose time has run out, and the question must not stay open then.
void uiFourSeatTable::onRoar(int chair, bool yes) {
    if (isOwn(chair)) m_actions.UpdateButtonStatus(STEP_NONE);
    uiClimbingDialect::onRoar(chair, yes);
    // UpdatePower takes TAG_ROAR off again when the turn comes to this chair. It does not touch
    // TAG_HARD, which therefore goes on marking the player who roared.
    if (yes) showTag(chair, TAG_HARD);
}

// Whatever its kind, this message ends the roar question: the refusals and the buttons go. Only
// kCall also names a banker and a card.
void uiFourSeatTable::onMsgCallCard(const CMD_S_CallCard& call) {
    hideTagEverywhere(TAG_NO_ROAR);
    if (call.kind == CMD_S_CallCard::kCall) {
        const Card called = call.card.places.front();
        showTag(call.banker.get(), TAG_BANKER);
        showCalledCard(called);
        // Only the holder of the called card gets this tip, and not when the holder is the banker.
        if (!isOwn(call.banker.get()) && m_hand.holds(called)) m_actions.ShowOutCardsTip("hintminji");
    }
    m_actions.UpdateButtonStatus(STEP_NONE);
}

void uiFourSeatTable::onMsgCapturedPoints(const CMD_S_ChairNumbers& points) {
    for (int chair = 0; chair < kSeats; ++chair) {
        m_figures.setCapturedPoints(ChairToLocation(chair), points.numbers[chair]);
    }
}

void uiFourSeatTable::onMsgCardCount(const CMD_S_ChairNumbers& counts) {
    for (int chair = 0; chair < kSeats; ++chair) showCardCount(chair, counts.numbers[chair]);
}

void uiFourSeatTable::onMsgOutOrder(const CMD_S_OutOrder& finish) {
    // The message holds the order of all chairs at once, and SetOutOrder skips those out of range.
    // With orders 1, 0, 2, 0 chairs 0 and 2 get their tags, and if takeOver is set both are
    // announced.
    for (int chair = 0; chair < kSeats; ++chair) SetOutOrder(chair, finish.order[chair], finish.takeOver != 0);
}

void uiFourSeatTable::onMsgReveal(const CMD_S_Reveal& reveal) {
    if (reveal.kind != CMD_S_Reveal::kPartner) return;

    showTag(reveal.chair, TAG_MINGJI);
    m_effects.announcePartner();
}

void uiFourSeatTable::onTrust(int chair, bool on) {
    uiClimbingDialect::onTrust(chair, on);
    // A player who takes back control during their own turn gets a fresh countdown of fixed
    // length, since this call brings no seconds. An empty turn equals no chair, so nothing starts
    // then.
    if (!on && m_play.turn == chair) m_clocks.StartTimerCount(ChairToLocation(chair), kSecondsAfterTrust);
}

// The own chair is stored before restore runs, which would otherwise work with the earlier chair
// still in the cache. The tags follow restore because they correct and complete what it has set
// up.
void uiFourSeatTable::reLinkFunc(const CMD_CS_msgReLink& snapshot) {
    GameDataCache::sharedCache()->m_iChairId = snapshot.ownChair;
    SysFunc::SaveIntData(stored::kChairId, snapshot.ownChair);
    restore(Snapshot::of(snapshot));

    showTag(snapshot.partner.get(), TAG_MINGJI);
    showCalledCard(snapshot.calledCard.places.front());
    for (int chair = 0; chair < kSeats; ++chair) {
        // Refusals matter only while the roar question is open; onMsgCallCard hides them in a
        // running hand too.
        if (snapshot.phase == Phase::kRoar && snapshot.declinedRoar[chair]) showTag(chair, TAG_NO_ROAR);
    }
    // The test asks whether there is a roarer, not whether the number is zero, so chair 0 counts
    // as well. A roarer plays alone, hence TAG_HARD takes the place of the banker's tag.
    if (const auto roarer = snapshot.roarer.get()) {
        showTag(snapshot.banker.get(), TAG_BANKER, SHOW_OFF);
        showTag(roarer, TAG_HARD);
    } else if (snapshot.phase == Phase::kPlay && snapshot.trickPoints > 0) {
        showTrickPoints(snapshot.trickPoints);
    }
}

void uiFourSeatTable::hideHandFigures() {
    uiClimbingDialect::hideHandFigures();
    // kNoCard removes the sprite and puts no other in its place.
    showCalledCard(PokerDef::kNoCard);
}

// The old sprite goes before the new byte is checked, so at most one called card is on the table.
void uiFourSeatTable::showCalledCard(Card card) {
    if (m_pCalledCard) m_pCalledCard->removeFromParent();
    if (!PokerDef::IsCard(card)) return;

    if (auto sprite = uiCard::createOneCard(card, m_calledCardSize)) {
        sprite->setName("calledCard");
        m_pCalledCard = m_figures.panel().get("JiaopaiNode").addChild(std::move(sprite));
    }
}

}  // namespace climbing::four
