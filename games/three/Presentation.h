/*
 * Makes the three-player game's presentation record available to its table, which passes it on
 * when constructed.
 */
#pragma once

#include "games/climbing/Presentation.h"

namespace DaGong3 {

extern const climbing::Presentation kPresentation;

}  // namespace DaGong3
