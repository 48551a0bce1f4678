/*
 * Declares the presentation that the SY table hands to its base.
 */
#pragma once

#include "games/climbing/Presentation.h"

namespace QXDaGunSY {

extern const climbing::Presentation kPresentation;

}  // namespace QXDaGunSY
