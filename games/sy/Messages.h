#pragma once

#include "games/climbing/FourSeatMessages.h"

namespace QXDaGunSY {

using namespace climbing::four;

}  // namespace QXDaGunSY
