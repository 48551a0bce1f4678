#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/table/uiGameCommon.h"
#include "games/climbing/ActionPanel.h"
#include "games/climbing/EndPanel.h"
#include "games/climbing/Figures.h"
#include "games/climbing/HandRecords.h"
#include "games/climbing/OwnHand.h"
#include "games/climbing/PlayEffects.h"
#include "games/climbing/SeatCards.h"
#include "games/climbing/SeatClocks.h"
#include "games/climbing/TaskNotices.h"

namespace climbing {

/// The table of all four climbing games. The players get ready, are asked in turn whether they roar, and then play
/// tricks until the server ends the hand. The table decides nothing: a button sends a request, and the cards and marks
/// move when the server says so.
///
/// It knows no record. A game reads its own and calls the operations here; chairs may be any number.
class uiClimbingTable : public uiGameCommon {
protected:
    uiClimbingTable(TableStyle style, const Presentation& presentation, const RulesEngine& rules);

    bool OnCreate() override;

    // What a game sends.

    /// No cards are a pass.
    virtual void sendPlay(const Cards& cards, int type) = 0;
    virtual void sendRoar(bool yes) = 0;
    virtual void SetTrust(bool on) = 0;

    // Where a game adds to what happens.

    virtual void ClearUIBeginGame();
    virtual void onRoar(int chair, bool yes);
    virtual void onTrust(int chair, bool on);
    /// Hides what the title bar shows of a hand.
    virtual void hideHandFigures() { m_figures.showTrickPoints(false); }
    void ResetToReconnect() override;

    // What happens in a hand.

    void markHandRunning();
    void showSeatFigures();
    void UpdatePower(std::optional<int> chair, int seconds, std::optional<Phase> phase);
    void onOutCard(int chair, const Cards& cards, int declaredType);
    void onNewTrick();
    void showCardCount(int chair, int count);
    void showTrickPoints(int points);
    void showHand(int chair, Cards cards);
    void clearSeatTags(int chair);
    /// `order` counts from 1. With `takeOver`, the first two to finish are announced.
    void SetOutOrder(int chair, int order, bool takeOver);
    void restore(const Snapshot& snapshot);
    void OnMsgEndGame(tagEndInfo info, std::span<const ChairResult> results);

    void showTag(std::optional<int> chair, FACE_TAG tag, SHOW_TYPE how = SHOW_ON) const;
    void hideTagEverywhere(FACE_TAG tag) const;
    int locationOf(std::optional<int> chair) const { return chair ? ChairToLocation(*chair) : kNowhere; }
    bool isOwn(std::optional<int> chair) const { return locationOf(chair) == kOwnLocation; }

    const TableStyle m_style;
    const RulesEngine m_rules;
    PlayState m_play;
    OwnHand m_hand{m_rules};
    SeatCards m_seatCards{*this, seats()};
    SeatClocks m_clocks;
    ActionPanel m_actions{*this};
    Figures m_figures{*this, seats(), m_style.figures};
    TaskNotices m_notices{*this, m_style};
    PlayEffects m_effects;
    EndPanel m_endPanel;

private:
    void onWaitingForReady() final;
    void onPlayerLeft(int location) final { m_seatCards.clear(location); }
    void onConnectionLost() final { m_actions.UpdateButtonStatus(STEP_NONE); }
    void showBalance(const tagUserInfoHead& player) final;
    void startOwnClock(int seconds) final { m_clocks.StartTimerCount(kOwnLocation, seconds); }
    void stopOwnClock() final { m_clocks.StopTimerCount(kOwnLocation); }
    bool hasPlayBegun() const final { return m_play.phase != Phase::kNone; }

    void ClearUI_GameEnd() { seats().hideAllTags(); }
    void ClearUI_PlayerLeave(int location);

    TableButtons ownButtons() final;
    void getReady();
    void changeTable();
    void closeEndPanel();
    void OnButtonExit();
    void OnButtonRoar(bool yes);
    void OnButtonPass();
    void OnButtonHint();
    bool JudgeCanOut(bool send);
    void makeMove(const Cards& cards, int type);
    void sortHand();
    void arrangeHand();
    void endTrust();

    void restoreTrick(const Snapshot& snapshot);
    void restoreSeat(int chair, const Snapshot::Seat& seat);

    void showCardsLeft(int chair, Cards cards);
    void showOwnBalance();
    std::vector<EndLine> endLines(std::span<const ChairResult> results) const;
    void endgamePanelCallback();
    void inlineEndStartCallback();
    void askForNextHand();

    std::vector<std::int64_t> m_vTotals;  ///< by chair
};

}  // namespace climbing
