#pragma once

#include "framework/table/SceneMain.h"
#include "games/climbing/uiFourSeatTable.h"
#include "games/main4/Messages.h"

namespace QXDaGun4 {

/// The table of the main game. It alone names the penalty for leaving, and lets the server lock its title bar.
class uiDaGun4 final : public uiFourSeatTable {
public:
    uiDaGun4();

private:
    void onMsgTableConfig(const CMD_S_TableConfig& config) override;
    std::optional<int> leavePenalty() const override { return m_iLeavePenalty; }

    int m_iLeavePenalty = 0;
};

}  // namespace QXDaGun4

using SceneDaGun4 = SceneOf<QXDaGun4::uiDaGun4>;
