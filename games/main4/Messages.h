#pragma once

#include "games/climbing/FourSeatMessages.h"

namespace QXDaGun4 {

using namespace climbing::four;

}  // namespace QXDaGun4
