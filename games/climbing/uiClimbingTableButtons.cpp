// What the player does.

#include "games/climbing/uiClimbingTable.h"
#include "runtime/util/musicUtils.h"

namespace climbing {

// The actions capture `this`, so none of them may run after the table is gone.
TableButtons uiClimbingTable::ownButtons() {
    // clang-format off
    return {
        {"btn_ready", asking([this] { getReady(); })},
        {"btn_end_onceMore", asking([this] { getReady(); })},
        {"btn_changeTable", [this] { changeTable(); }},
        {"btn_end_changeTable", [this] { changeTable(); }},
        {"btn_end_close", [this] { closeEndPanel(); }},
        {"btn_exitGameRoom", [this] { OnButtonExit(); }},
        {"btn_hard", asking([this] { OnButtonRoar(true); })},
        {"btn_donotHard", asking([this] { OnButtonRoar(false); })},
        {"btn_donot", asking([this] { OnButtonPass(); })},
        {"btn_option", asking([this] { OnButtonHint(); })},
        {"btn_outCard", asking([this] { JudgeCanOut(true); })},
        {"btn_sort", [this] { sortHand(); }},
        {"btn_arrange", [this] { arrangeHand(); }},
        {"btn_tuoguan", [this] { SetTrust(true); }},
        {"tuoguanPanel", [this] { endTrust(); }},
    };
    // clang-format on
}

void uiClimbingTable::getReady() {
    m_actions.offerTableChange(true);
    askForNextHand();
}

void uiClimbingTable::changeTable() {
    // When the request is not made, the table stays exactly as it was.
    if (!askForAnotherTable()) return;
    // Otherwise an end panel or an automatic ready still waiting from the last hand would act
    // after the change.
    followUps().callOff();
    m_endPanel.hide();
    m_actions.offerReady(false);

    ClearUIBeginGame();
    for (int location = 0; location < GetMaxPlayer(); ++location) ClearUI_PlayerLeave(location);
    // Started last, because the loop above stops the clock at every location, the own one
    // included.
    startOwnClock(kReadySeconds);
}

void uiClimbingTable::closeEndPanel() {
    m_endPanel.hide();
    m_actions.offerTableChange(true);
}

void uiClimbingTable::OnButtonExit() {
    titleBar().setChangeEnabled(true);
    OnButtonLeave();
}

void uiClimbingTable::OnButtonRoar(bool yes) {
    sendRoar(yes);
    m_actions.UpdateButtonStatus(STEP_NONE);
}

void uiClimbingTable::OnButtonPass() {
    // With no cards to beat there is nothing to pass on, so the button does nothing.
    if (!m_play.trick.cards.empty()) makeMove({}, CARDTYPE_NONE);
}

/// With nothing to suggest, it passes.
void uiClimbingTable::OnButtonHint() {
    if (!m_hand.selectNextHint(m_play.trick)) {
        OnButtonPass();
        // `JudgeCanOut(false)` below only tests the selection: the suggested cards stay in the
        // hand until the player plays them. When the test refuses them, the turn is passed.
        m_actions.ShowOutCardsTip("hint_pass");
    } else if (JudgeCanOut(false)) {
        musicUtils::PlayEffect(m_style.setup.buttonSound);
    } else {
        OnButtonPass();
    }
}

// `send` separates playing from testing. Either way a refused selection shows the tip and returns
// false.
bool uiClimbingTable::JudgeCanOut(bool send) {
    const int type = m_hand.selectionType(m_play.trick);
    if (type == CARDTYPE_NONE) {
        m_actions.ShowOutCardsTip("hint_norule");
        return false;
    }
    if (send) makeMove(m_hand.selection(), type);
    return true;
}

// Plays and passes both go through here. The buttons go off at once, so one turn is not answered
// twice, and the hints restart because the next table cards need a new search.
void uiClimbingTable::makeMove(const Cards& cards, int type) {
    m_actions.UpdateButtonStatus(STEP_NONE);
    sendPlay(cards, type);
    m_hand.restartHints();
}

void uiClimbingTable::sortHand() {
    if (m_hand.acceptsTouches()) m_hand.OnButtonSort();
}

void uiClimbingTable::arrangeHand() {
    // Sorting needs only a hand that accepts touches, while arranging also needs a running hand.
    if (m_hand.acceptsTouches() && isHandRunning()) m_hand.OnButtonBrandCards();
}

void uiClimbingTable::endTrust() {
    // The mark goes at once, without waiting for the server to confirm.
    showPlayerTag(kOwnLocation, TAG_TRUST, SHOW_OFF);
    SetTrust(false);
}

}  // namespace climbing
