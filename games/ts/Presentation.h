/*
 * Makes the TS presentation record available to uiDaGunTS, which hands it on.
 */
#pragma once

#include "games/climbing/Presentation.h"

namespace QXDaGunTS {

extern const climbing::Presentation kPresentation;

}  // namespace QXDaGunTS
