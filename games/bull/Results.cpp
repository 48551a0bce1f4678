/*
 * Shows opened hands and the outcome of a round, then leads the table on to the next one. A bull
 * type is kept as a tag on the seat's picture, and opened hands are noted in m_vOpenedSeats, so
 * that the end of the round opens and voices only those still closed. OnMsgEndGame goes through
 * the chairs and closes with finishRound, which marks the round over and hands two delayed steps
 * to the table's follow-ups: clearing, then readying.
 */
#include "games/bull/Results.h"

#include <algorithm>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/widgets/Text.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/util/GetFormatString.h"
#include "runtime/util/musicUtils.h"

using namespace engine;

namespace DouNiu {
namespace {

constexpr float kWinFlashDelay = 1;
constexpr float kResultSeconds = 3;
constexpr float kReadyAfterSeconds = 6;

void callOutBull(int gender, int type) {
    if (gender == kGenderMale) musicUtils::PlayEffect(GetFormatString("game.snd_m_niu_%d", type));
    if (gender == kGenderFemale) musicUtils::PlayEffect(GetFormatString("game.snd_w_niu_%d", type));
}

/// Counts a label up to a gain, in a second at most.
Action showScoreStep(std::int64_t gain) {
    return Action([gain, shown = std::int64_t{0}](ActionRun& run, double seconds) mutable -> std::optional<double> {
        // The + 1 moves the number by at least one per step, so a small gain ends too, and min()
        // keeps it from passing the gain, which the equality below relies on. A gain of 600 with a
        // step of 0.01 seconds grows by 6 + 1 = 7.
        shown = std::min(gain, shown + static_cast<std::int64_t>(seconds * static_cast<double>(gain) + 1));
        static_cast<BitmapText&>(run.node).setText('+' + std::to_string(shown));
        return shown == gain ? std::optional(0.0) : std::nullopt;
    });
}

void showScore(BitmapText& label, bool gained, std::int64_t score) {
    // A count still running from an earlier result would overwrite the new text.
    label.stopAllActions();
    label.setFont(gained ? "fonts/WinNum.fnt" : "fonts/LostNum.fnt");
    label.setText(gained ? "+0" : '-' + std::to_string(std::abs(score)));
    label.setVisible(true);
    if (gained) label.run(showScoreStep(score));
}

}  // namespace

void Results::onBullType(const CMD_S_NiuType_OX& bull) {
    const int location = m_table.ui.ChairToLocation(bull.chair);
    if (location == kNowhere) return;

    Widget& picture = m_table.seats.setBullType(location, bull.type);
    picture.setTag(bull.type);  // for the voice, when the hand is opened at the end
    m_table.buttons.showPinyipin(false);
    // Here only the own picture is made visible and called out; for another seat, onOpenCard or
    // showSeatResult does it.
    if (location != kOwnLocation) return;
    picture.setVisible(true);
    callOutBull(GameDataCache::sharedCache()->m_iGender, bull.type);
}

void Results::onOpenCard(const CMD_S_OpenCard_OX& hand) {
    const int location = m_table.ui.ChairToLocation(hand.chair);
    if (location == kNowhere) return;

    m_table.seats.setBullType(location, hand.type).setVisible(true);
    m_vOpenedSeats.push_back(location);
    // No voice for the own hand here, as onBullType calls it out.
    if (location == kOwnLocation) return m_table.cards.openOwn();
    m_table.cards.open(location, hand.cards);
    if (const tagUserInfoHead* player = m_table.ui.players().byChair(hand.chair))
        callOutBull(player->gender, hand.type);
}

void Results::OnMsgEndGame(const CMD_S_GameEnd_OX& end) {
    m_table.clock.StopTimerCount();
    m_table.buttons.hideAll();

    for (int chair = 0; chair < kSeats; ++chair) {
        const int location = m_table.ui.ChairToLocation(chair);
        const tagUserInfoHead* player = m_table.ui.players().byChair(chair);
        if (location == kOwnLocation) {
            if (m_table.round.m_bRoundOver) continue;
            showOwnResult(end.result[chair] == kWon, end.score[chair]);
            // A player whose beans are at or below the room's minimum gets the tip panel, and the
            // return skips finishRound, so the table neither clears itself nor gets ready.
            if (isBroke()) return m_table.show("GameTipPanel");
        } else if (location != kNowhere && player && end.status[chair] == kInRound) {
            showSeatResult(*player, end);
        }
    }
    finishRound();
}

void Results::showOwnResult(bool won, std::int32_t score) const {
    m_table.cards.openOwn();
    m_table.coins.playEndCoinAction(kOwnLocation);
    musicUtils::PlayEffect(won ? "game.snd_niu_ying" : "game.snd_niu_shu");

    Node& panel = m_table.ui.get("endPanel");
    panel.setVisible(true);
    uiRoot::rigistNodeToHideSoon(panel, kResultSeconds, false);

    // showScoreStep needs a positive gain: with -5, min() would give -5 at the first step and the
    // label would read "+-5".
    const bool gained = won && score > 0;
    auto& win = panel.get<BitmapText>("BitmapFontLabel_win");
    auto& loss = panel.get<BitmapText>("BitmapFontLabel_lose");
    (gained ? loss : win).setVisible(false);
    showScore(gained ? win : loss, gained, score);
    if (gained) PlayPlayerWin(kOwnLocation);
}

void Results::showSeatResult(const tagUserInfoHead& player, const CMD_S_GameEnd_OX& end) const {
    const Seats& seats = m_table.ui.seats();
    const int location = m_table.ui.ChairToLocation(player.chair);
    m_table.coins.playEndCoinAction(location);

    // A hand that onOpenCard showed is already open and voiced, so only the others are handled
    // here.
    if (std::ranges::count(m_vOpenedSeats, location) == 0) {
        m_table.cards.open(location, end.cards[player.chair]);
        Widget& bull = seats.tag(location, TAG_BULL);
        bull.setVisible(true);
        if (bull.tag() != kNoTag) callOutBull(player.gender, bull.tag());
    }

    const std::int32_t score = end.score[player.chair];
    const bool gained = end.result[player.chair] == kWon && score > 0;
    showScore(seats.inside<BitmapText>(location, "BitmapFontLabel_end"), gained, score);
    if (gained) PlayPlayerWin(location);
}

void Results::PlayPlayerWin(int location) const {
    m_table.coins.streamTo(location);
    m_table.seats.playWinFlash(location, kWinFlashDelay);
}

bool Results::isBroke() const {
    const tagUserInfoHead* own = m_table.ui.players().own();
    // Equal counts as broke: with a minimum of 1000, a balance of 1000 is not enough. Without an
    // own record the answer is no.
    return own && own->score.beans <= m_table.round.m_iMinBeans;
}

void Results::finishRound() {
    m_table.coins.PlayCoinless();
    m_table.ui.setHandRunning(false);
    m_table.round.m_bRoundOver = true;
    m_table.ui.players().setAllSeated();

    HandFollowUps& followUps = m_table.ui.followUps();
    // As follow-ups these steps can be called off, which RoundFlow::start() and restore() do, so
    // that a late clearing cannot wipe a new round. m_bAlone is read when the step runs, since
    // players may come or leave in between.
    followUps.after(kResultSeconds, [this] {
        ClearUIBeginGame();
        if (!m_table.round.m_bAlone) m_table.show("img_wait_readly");
    });
    followUps.after(kReadyAfterSeconds, [this] { getReady(); });
}

void Results::getReady() const {
    m_table.hide("btn_ready");
    m_table.ui.sendReady();
    m_table.hide("img_wait_readly");
    m_table.show("img_wait_other", !m_table.round.m_bAlone);
    m_table.coins.takeBackChips();
}

// Also run by uiDouNiu at the start of a round and on a reset. It leaves m_vOpenedSeats alone,
// which startRound empties separately.
void Results::ClearUIBeginGame() const {
    m_table.cards.clearAll();
    m_table.seats.initPlayerTag();
    for (const char* name : {"endPanel", "img_wait_other", "img_wait_readly", "Image_white_xiazhu"}) m_table.hide(name);
}

}  // namespace DouNiu
