// From the end of one hand to asking for the next.

#include "games/climbing/uiClimbingTable.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"

namespace climbing {
namespace {

// The panel has the shorter countdown, so the result is seen before the automatic ready hides it.
constexpr int kEndPanelSeconds = 1;
constexpr int kAutoReadySeconds = 3;

}  // namespace

// `results` is indexed by chair and must have an entry for every chair below `GetMaxPlayer()`.
// `info` is a copy, because the own result is written into it.
void uiClimbingTable::OnMsgEndGame(tagEndInfo info, std::span<const ChairResult> results) {
    m_clocks.stopAll();
    m_actions.UpdateButtonStatus(STEP_NONE);
    m_play = {};
    setHandRunning(false);
    players().setAllSeated();

    for (int chair = 0; chair < GetMaxPlayer(); ++chair) {
        // The totals must be updated before `endLines` reads them: a total of 120 and a score of
        // -30 show as 90.
        m_vTotals[chair] += results[chair].score;
        if (isOwn(chair)) {
            info.won = results[chair].won;
            showOwnBalance();
        } else {
            showCardsLeft(chair, results[chair].cardsLeft);
        }
    }
    // A kind without a result is neither announced nor given to the panel, but the clock and the
    // follow-ups below still start.
    if (m_endPanel.hasResult(info.kind)) {
        m_effects.announceResult(info.won, players().ownChair());
        m_endPanel.SetEndInfo(info, endLines(results), m_figures.baseScore());
    }

    startOwnClock(kReadySeconds);
    // Calling off must come before the two countdowns are added, or it would drop them as well.
    followUps().callOff();
    followUps().afterCountdown(kEndPanelSeconds, [this] { endgamePanelCallback(); });
    if (settings().getsReadyByItself()) {
        followUps().afterCountdown(kAutoReadySeconds, [this] { inlineEndStartCallback(); });
    }
}

void uiClimbingTable::showOwnBalance() {
    const tagUserInfoHead* own = players().own();
    if (!own) return;

    showBalance(*own);
    UpdatePlayerInfo(own->userId);
}

/// The balance is kept where the end panel and the lobby show it, whenever the server gives it: a hand that ended
/// while the player was away leaves it in the record at the logon.
void uiClimbingTable::showBalance(const tagUserInfoHead& player) {
    // Records of other players must not overwrite the own balance, neither in the panel nor in
    // storage.
    if (player.userId != Players::ownUserId()) return;
    m_endPanel.setBalance(player.score.beans);
    for (std::string_view key : {stored::kTypeScore, stored::kBalance}) {
        SysFunc::SaveStringData(key, std::to_string(player.score.beans));
    }
}

void uiClimbingTable::showCardsLeft(int chair, Cards cards) {
    const tagUserInfoHead* player = players().byChair(chair);
    // A chair without a player shows no cards.
    if (!player) return;

    if (m_style.sortsCardsLeft) SortByIndex(cards, false);
    m_seatCards.showHand(ChairToLocation(chair), cards);
    UpdatePlayerInfo(player->userId);
}

std::vector<EndLine> uiClimbingTable::endLines(std::span<const ChairResult> results) const {
    // Lines are placed by location, not by chair: if chair 2 sits at location 0, its result goes
    // to `lines[0]`. A location that no chair maps to keeps an empty line.
    std::vector<EndLine> lines(GetMaxPlayer());
    for (int chair = 0; chair < GetMaxPlayer(); ++chair) {
        const int location = ChairToLocation(chair);
        if (location == kNowhere) continue;

        const tagUserInfoHead* player = players().byChair(chair);
        // Without a player record the gender stays empty, while the nickname is still taken from
        // the seat.
        lines[location] = {.chair = chair,
                           .nickname = seats().nicknameAt(location),
                           .gender = player ? std::optional(player->gender) : std::nullopt,
                           .score = results[chair].score,
                           .total = m_vTotals[chair]};
    }
    return lines;
}

void uiClimbingTable::endgamePanelCallback() {
    m_actions.UpdateButtonStatus(STEP_READY);
    m_actions.offerReady(true);
    m_endPanel.show();
}

void uiClimbingTable::inlineEndStartCallback() {
    if (m_style.autoReadyOffersTableChange) m_actions.offerTableChange(true);
    askForNextHand();
    // Ends the ready clock that `OnMsgEndGame` started, as the player no longer has to press
    // anything.
    stopOwnClock();
}

void uiClimbingTable::askForNextHand() {
    // The ready button and the automatic ready both come here. Calling off first keeps the panel
    // from opening again and a second ready from following an early press.
    followUps().callOff();
    m_endPanel.hide();
    m_actions.offerReady(false);
    ClearUIBeginGame();
    m_hand.clear();
    sendReady();
}

}  // namespace climbing
