// What the player does.

#include <map>

#include "framework/table/GameLink.h"
#include "games/climbing/uiClimbingTable.h"
#include "runtime/util/musicUtils.h"

namespace climbing {

void uiClimbingTable::onButton(const std::string& name) {
    using Self = uiClimbingTable;
    static const std::map<std::string_view, void (*)(Self&)> kButtons = {
        {"btn_ready", [](Self& table) { table.getReady(); }},
        {"btn_end_onceMore", [](Self& table) { table.getReady(); }},
        {"btn_changeTable", [](Self& table) { table.changeTable(); }},
        {"btn_end_changeTable", [](Self& table) { table.changeTable(); }},
        {"btn_end_close", [](Self& table) { table.closeEndPanel(); }},
        {"btn_exitGameRoom", [](Self& table) { table.OnButtonExit(); }},
        {"btn_hard", [](Self& table) { table.OnButtonRoar(true); }},
        {"btn_donotHard", [](Self& table) { table.OnButtonRoar(false); }},
        {"btn_donot", [](Self& table) { table.OnButtonPass(); }},
        {"btn_option", [](Self& table) { table.OnButtonHint(); }},
        {"btn_outCard", [](Self& table) { table.JudgeCanOut(true); }},
        {"btn_sort", [](Self& table) { table.sortHand(); }},
        {"btn_arrange", [](Self& table) { table.arrangeHand(); }},
        {"btn_tuoguan", [](Self& table) { table.SetTrust(true); }},
        {"tuoguanPanel", [](Self& table) { table.endTrust(); }},
        {"btn_msg_confirm", [](Self& table) { table.get(table.m_style.messageBox).setVisible(false); }},
    };
    if (const auto button = kButtons.find(name); button != kButtons.end()) button->second(*this);
}

void uiClimbingTable::getReady() {
    m_actions.offerTableChange(true);
    askForNextHand();
}

void uiClimbingTable::changeTable() {
    stopEndCountdowns();
    m_endPanel.hide();
    m_actions.offerReady(false);
    game_link::changeTable();

    ClearUIBeginGame();
    for (int location = 0; location < GetMaxPlayer(); ++location) ClearUI_PlayerLeave(location);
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
    if (!m_play.trick.cards.empty()) makeMove({}, CARDTYPE_NONE);
}

/// With nothing to suggest, it passes.
void uiClimbingTable::OnButtonHint() {
    if (!m_hand.selectNextHint(m_play.trick)) {
        OnButtonPass();
        m_actions.ShowOutCardsTip("hint_pass");
    } else if (JudgeCanOut(false)) {
        musicUtils::PlayEffect(m_style.setup.buttonSound);
    } else {
        OnButtonPass();
    }
}

bool uiClimbingTable::JudgeCanOut(bool send) {
    const int type = m_hand.selectionType(m_play.trick);
    if (type == CARDTYPE_NONE) {
        m_actions.ShowOutCardsTip("hint_norule");
        return false;
    }
    if (send) makeMove(m_hand.selection(), type);
    return true;
}

void uiClimbingTable::makeMove(const Cards& cards, int type) {
    m_actions.UpdateButtonStatus(STEP_NONE);
    sendPlay(cards, type);
    m_hand.restartHints();
}

void uiClimbingTable::sortHand() {
    if (m_hand.acceptsTouches()) m_hand.OnButtonSort();
}

void uiClimbingTable::arrangeHand() {
    if (m_hand.acceptsTouches() && isHandRunning()) m_hand.OnButtonBrandCards();
}

void uiClimbingTable::endTrust() {
    showPlayerTag(kOwnLocation, TAG_TRUST, SHOW_OFF);
    SetTrust(false);
}

}  // namespace climbing
