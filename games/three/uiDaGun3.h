#pragma once

#include "framework/table/SceneMain.h"
#include "games/climbing/uiClimbingDialect.h"
#include "games/three/BottomCards.h"
#include "games/three/Messages.h"

namespace DaGong3 {

/// The table of the three-player game. There is no partner: the banker takes six bottom cards and plays alone.
class uiDaGun3 final : public climbing::uiClimbingDialect<Sub, kSeats, kHandSize, CMD_Trust> {
public:
    uiDaGun3();

private:
    bool OnCreate() override;
    void ResetToReconnect() override;
    void ClearUIBeginGame() override;
    void onRoar(int chair, bool yes) override;

    void onGameMessage(std::uint16_t sub, Payload payload) override;
    void onMsgHandStart();
    void onMsgSendPoker(const CMD_S_SendCard& deal);
    void onMsgPower(const CMD_S_Power_QX& power);
    void onMsgBottomCards(const CMD_S_BottomCards& bottom);
    void onMsgOutOrder(const CMD_S_OutOrder& finish);
    void onMsgEndGame(const CMD_S_EndGame_QX& record);
    void onMsgTableConfig(const CMD_S_TableConfig& config);
    void onMsgClock(const CMD_S_Clock& clock);
    void onMsgInfo(const CMD_S_Info& info);
    void reLinkFunc(const CMD_CS_msgReLink& snapshot);

    void leaveTrust();

    BottomCards m_bottomCards{m_figures};
    /// After a snapshot, the first finisher that the server names is old news.
    bool m_bNextFinishIsOld = false;
};

}  // namespace DaGong3

using SceneDaGun3 = SceneOf<DaGong3::uiDaGun3>;
