#pragma once

#include "engine/scene/Node.h"
#include "games/climbing/Presentation.h"

namespace climbing {

/// Sounds the show's effect and plays its animation over the middle of the table. It removes itself when it is over.
void runShow(engine::Node& table, Show show);

}  // namespace climbing
