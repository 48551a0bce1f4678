#pragma once

#include "framework/table/SceneMain.h"
#include "games/climbing/uiFourSeatTable.h"
#include "games/sy/Messages.h"

namespace QXDaGunSY {

/// The table of the SY game, whose differences are all data.
class uiDaGunSY final : public uiFourSeatTable {
public:
    uiDaGunSY();
};

}  // namespace QXDaGunSY

using SceneDaGunSY = SceneOf<QXDaGunSY::uiDaGunSY>;
