/*
 * Combines the shared plain tables with an end panel for the three-player game, which tells a
 * runaway by this game's own EndKind value.
 */
#include "games/three/Presentation.h"

#include "games/climbing/SharedPresentation.h"
#include "games/three/Messages.h"

using namespace climbing;

constinit const Presentation DaGong3::kPresentation{
    .shows = plain::kShows,
    .voices = plain::kVoices,
    .alerts = plain::kAlerts,
    .endPanel = {.ranAwayKind = static_cast<int>(EndKind::kRanAway),
                 .showsEveryKind = true,
                 .matchesCloseButton = true},
};
