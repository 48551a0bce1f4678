#pragma once

#include "framework/table/SceneMain.h"
#include "games/climbing/uiFourSeatTable.h"

namespace QXDaGunTS {

/// The table of the TS game, whose end record also counts the sets of 5-10-K.
class uiDaGunTS final : public climbing::four::uiFourSeatTable {
public:
    uiDaGunTS();

private:
    void onGameMessage(std::uint16_t sub, Payload payload) override;
};

}  // namespace QXDaGunTS

using SceneDaGunTS = SceneOf<QXDaGunTS::uiDaGunTS>;
