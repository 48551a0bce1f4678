/*
 * Hooks the bull table into the framework's table class: the overrides pass messages and player
 * changes to the parts held here, and the button methods send the player's choices. The parts
 * exist only after OnCreate has built them, and the overrides use them without a check.
 */
#pragma once

#include <optional>

#include "framework/table/SceneMain.h"
#include "games/bull/Results.h"
#include "games/bull/RoundFlow.h"
#include "games/bull/TableParts.h"

namespace DouNiu {

/// The five-seat table of the bull game, in public and in private rooms. It shows what the server decides, and sends
/// the player's bid, bet and wish to show the hand.
class uiDouNiu final : public uiGameCommon {
public:
    uiDouNiu();

    void ShowPlayerInfo(bool show, const tagUserInfoHead& player) override;
    void ShowPlayerReady(bool ready, int chair) override;
    void OnButtonLeave() override { BtnClickLeave(); }

    void OnRespStartGame(int code, const std::string& text) override;
    void OnRespUserStatus(const CMD_GR_UserStatus& change) override;
    void OnRespUserFromGame(std::uint16_t sub, Payload payload) override;

private:
    bool OnCreate() override;
    void onEnter() override;

    void onGameMessage(std::uint16_t sub, Payload payload) override;
    TableButtons ownButtons() override;
    void ResetToReconnect() override;
    void onWaitingForReady() override { m_table->buttons.UpdateButtonStatus(STEP_READY); }
    void onPlayerLeft(int location) override;
    void onPlayerOffline(int /*location*/) override {}
    void showBalance(const tagUserInfoHead& player) override;
    void startOwnClock(int seconds) override { m_table->clock.StartTimerCount(seconds, kTurnClock); }
    void stopOwnClock() override { m_table->clock.StopTimerCount(); }
    // Both tests are needed, because m_iStep keeps the last step when its round is over.
    bool hasPlayBegun() const override { return m_table->round.m_iStep != kNoStep && !m_table->round.m_bRoundOver; }
    // False also after a round, since its last step stays in m_iStep; BtnClickChangeTable sets it
    // back to kNoStep.
    bool mayGetReady() const override { return m_table->round.m_iStep == kNoStep; }
    int serverKind() const override;
    void sitDown() override;

    void BtnClickReady() { sendReady(); }
    void BtnClickRobBank(std::uint32_t bid) { sendDecision(ClientSub::kRobBank, bid); }
    void BtnClickBet(std::uint32_t bet) { sendDecision(ClientSub::kBet, bet); }
    void sendDecision(ClientSub sub, std::uint32_t multiple);
    void BtnClickPinyipin();
    void BtnClickMessage() { openChat(); }
    void BtnClickSetting();
    void BtnClickChangeTable();
    void BtnClickLeave();
    void showRules();

    void startRound();
    bool isPrivateDuel() const;

    // These are made once the layout is loaded.
    std::optional<TableParts> m_table;
    // Refers to *m_table, as m_results does, so both stand after it: members are destroyed in
    // reverse order and the parts go last.
    std::optional<RoundFlow> m_flow;
    std::optional<Results> m_results;
};

}  // namespace DouNiu

using SceneDouNiu = SceneOf<DouNiu::uiDouNiu>;
