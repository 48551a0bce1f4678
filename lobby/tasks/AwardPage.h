#pragma once

#include "lobby/shell/LobbyPage.h"
#include "runtime/services/IExchange.h"

/// Claiming an award: the shower of coins, the box that tells of the award, and the beans that it adds.
class AwardPage : public LobbyPage {
public:
    explicit AwardPage(LobbyContext& context);

    void addRoutes(ClickRouter& router) override;

    void claim(int awardId);
    /// Returns whether the award has been taken, now or earlier.
    bool OnRespGetAward(const st_GetAward& reply);

    void PlayCoinAnimation();
    void ShowTaskGetAwardOKResultBox(bool show);

private:
    void coinAnimationCallback();
    void addToBalance(std::uint32_t beans);

    engine::Node& m_stage;
    engine::Node& m_box;
    engine::NodeRef<> m_pCountdown;
};
