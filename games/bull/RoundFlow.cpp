/*
 * Carries the server's messages about a running round to the parts of the table, from the room's
 * terms through bidding and betting to the fifth card. start() resets the shared Round and opens
 * it; onPower then offers the player the buttons of a step and runs the clock. While the round is
 * marked over, onPower and onFifthCard ignore their messages. The bidding itself is left to
 * m_bidding. A player who joins or returns midway gets the table rebuilt by restore(), which
 * serves both snapshots.
 */
#include "games/bull/RoundFlow.h"

#include <algorithm>

#include "engine/widgets/Text.h"
#include "runtime/util/musicUtils.h"

namespace DouNiu {
namespace {

constexpr char kDealSound[] = "game.snd_niu_sendpoker";
constexpr float kFirstSeatDealSeconds = 0.4f;
constexpr float kNextSeatDealSeconds = 0.2f;

}  // namespace

void RoundFlow::onRoomInfo(const CMD_S_RoomInfo_OX& room) {
    m_table.ui.get<engine::Text>("text_chashuifei").setText(std::to_string(room.fee));
    m_table.round.m_iMinBeans = room.minBeans;
    setBaseScore(room.baseScore);
}

void RoundFlow::setBaseScore(std::int32_t baseScore) {
    m_table.round.m_iBaseScore = baseScore;
    m_table.ui.get<engine::Text>("text_dizhu").setText(std::to_string(baseScore));
    m_table.show("text_dizhu");
}

/// What the last round left behind to happen later is called off: its light, and its clearing and readying.
void RoundFlow::start() {
    m_table.ui.followUps().callOff();
    m_bidding.callOff();
    m_table.ui.setHandRunning(true);
    m_table.round.m_bRoundOver = false;
    // Counted once, at the start, so players who leave during the round stay in the number that
    // uiDouNiu::isPrivateDuel compares with 2.
    m_table.round.m_iPlayerCount = 0;
    for (int chair = 0; chair < kSeats; ++chair) {
        if (m_table.ui.players().byChair(chair)) ++m_table.round.m_iPlayerCount;
    }
    m_table.cards.forgetOwn();
    m_table.seats.showInRound(true);
    m_table.buttons.UpdateButtonStatus(STEP_NONE);
    m_table.buttons.hidePanel();
}

void RoundFlow::onDeal(const CMD_S_SendCard_OX& deal) {
    // The own cards come first, as the backs for the other seats below are dealt by ownCount().
    // The span requires that count does not exceed the array.
    m_table.cards.dealOwn(std::span(deal.cards).first(deal.count));
    musicUtils::PlayEffect(kDealSound);

    float delay = kFirstSeatDealSeconds;
    for (int chair = 0; chair < kSeats; ++chair) {
        const int location = m_table.ui.ChairToLocation(chair);
        // Skipped chairs add no delay: three other players get their cards after 0.4, 0.6 and 0.8
        // seconds.
        if (!m_table.ui.players().byChair(chair) || location == kNowhere || location == kOwnLocation) continue;
        m_table.cards.dealBacks(location, m_table.cards.ownCount(), delay);
        musicUtils::PlayEffect(kDealSound);
        delay += kNextSeatDealSeconds;
    }
}

void RoundFlow::onPower(const CMD_S_Power_OX& power) {
    if (m_table.round.m_bRoundOver) return;
    // The buttons depend on whom the message is for; the clock and the step are updated for any
    // chair.
    if (power.chair == CMD_S_Power_OX::kEverybody || isOwn(power.chair)) offerStep(power.step);
    UpdatePower(power);
}

void RoundFlow::offerStep(std::uint32_t step) {
    if (step == kNoStep) {
        m_table.buttons.hideAll();
    } else if (step == kBidding) {
        const tagUserInfoHead* own = m_table.ui.players().own();
        // Without an own record the lowest possible number stands in for the beans.
        m_table.buttons.limitBids(own ? own->score.beans : INT64_MIN, m_table.round.m_iBaseScore);
        m_table.buttons.UpdateButtonStatus(STEP_BID);
    } else if (step == kBetting) {
        m_bidding.settle();
        if (!isOwn(m_table.round.m_cbBankerChair)) m_table.buttons.UpdateButtonStatus(STEP_BET);
    }
}

void RoundFlow::UpdatePower(const CMD_S_Power_OX& power) {
    m_table.clock.StartTimerCount(static_cast<int>(power.seconds), uiGameCommon::kStepClock);
    // A step outside this range runs the clock but leaves m_iStep as it was.
    if (power.step >= kBidding && power.step <= kShowing) m_table.round.m_iStep = power.step;
}

void RoundFlow::onBet(const CMD_S_Bet_OX& bet) {
    const int bettor = m_table.ui.ChairToLocation(bet.chair);
    if (bettor == kNowhere) return;
    if (isOwn(bet.chair)) m_table.buttons.endStep(STEP_BET);
    m_table.coins.playXiazhuCoinsAction(bet.multiple, bettor);
    m_table.seats.ShowTheBeiShu(bettor, bet.multiple);

    const int banker = m_table.ui.ChairToLocation(m_table.round.m_cbBankerChair);
    m_table.seats.hideBet(banker);
    for (int location = 0; location < kSeats; ++location) {
        // With each bet, the bid tags go off except at the banker's seat.
        m_table.ui.showPlayerTag(location, TAG_BID, location == banker ? uiRoot::SHOW_ON : uiRoot::SHOW_OFF);
    }
}

void RoundFlow::onFifthCard(const CMD_S_SendFifth_OX& fifth) {
    // The flag is also set for a watcher, who is thus not offered the button below.
    if (m_table.round.m_bRoundOver) return;
    m_table.hide("Image_white_xiazhu");
    if (isOwn(fifth.chair)) m_table.cards.turnUpFifth(fifth.card);
    m_table.buttons.UpdateButtonStatus(STEP_NONE);
    m_table.buttons.showPinyipin(true);
}

void RoundFlow::onClock(const CMD_S_Clock_OX& clock) {
    if (clock.on) m_table.clock.StartTimerCount(clock.seconds, uiGameCommon::kTurnClock);
}

void RoundFlow::onClearTags(const CMD_S_ClearTags_OX& seat) {
    const int location = m_table.ui.ChairToLocation(seat.chair);
    for (FACE_TAG tag : {TAG_OFFLINE, TAG_READY}) m_table.ui.showPlayerTag(location, tag, uiRoot::SHOW_OFF);
}

void RoundFlow::OnMsgWatch(const CMD_S_Watch_OX& snapshot) {
    // m_bRoundOver is left as it is, and a bid of at least 1 is shown for the banker.
    restore(snapshot, 1, kHandSize);
}

void RoundFlow::reLinkFunc(const CMD_S_ReLink_OX& snapshot) {
    // A returning player is in the round again, so onPower and onFifthCard have to act on later
    // messages.
    m_table.round.m_bRoundOver = false;
    m_table.ui.setHandRunning(true);
    restore({snapshot.step, snapshot.baseScore, snapshot.banker, snapshot.multiple, snapshot.status}, 0,
            m_table.cards.ownCount());
    if (snapshot.banker < kSeats && snapshot.step == kShowing) m_table.buttons.showPinyipin(true);
}

void RoundFlow::restore(const CMD_S_Watch_OX& snapshot, std::uint32_t leastBid, std::size_t cardsPerSeat) {
    uiGameCommon& ui = m_table.ui;
    // A pending clearing or readying would otherwise strike the rebuilt table.
    ui.followUps().callOff();
    ui.seats().hideAllTags();
    m_table.round.m_iStep = snapshot.step;
    m_table.round.m_cbBankerChair = snapshot.banker;
    setBaseScore(snapshot.baseScore);
    if (snapshot.step == kNoStep) return;

    // The test guards the index into multiple when the snapshot names no banker.
    if (snapshot.banker < kSeats) {
        m_table.round.m_dwBankerMultiple = snapshot.multiple[snapshot.banker];
        if (snapshot.step != kBidding) {
            const int location = ui.ChairToLocation(snapshot.banker);
            ui.showPlayerTag(location, TAG_BANKER);
            // For a multiple of 0, a watcher sees max(0, 1) = 1 and a returning player max(0, 0) =
            // 0.
            m_table.seats.showBid(location, std::max(m_table.round.m_dwBankerMultiple, leastBid));
        }
    }

    for (int chair = 0; chair < kSeats; ++chair) {
        if (snapshot.status[chair] != kInRound || !ui.players().byChair(chair)) continue;
        const int location = ui.ChairToLocation(chair);
        m_table.cards.dealBacks(location, cardsPerSeat);
        // The banker is left out, as his number is already shown as a bid above.
        if (snapshot.step == kShowing && chair != snapshot.banker) {
            m_table.seats.ShowTheBeiShu(location, snapshot.multiple[chair]);
        }
    }
}

}  // namespace DouNiu
