/*
 * Declares the presentation that the main game's table hands to its base.
 */
#pragma once

#include "games/climbing/Presentation.h"

namespace QXDaGun4 {

extern const climbing::Presentation kPresentation;

}  // namespace QXDaGun4
