/*
 * Builds the main game's presentation from the shared plain tables, as a constant needing no
 * start-up code.
 */
#include "games/main4/Presentation.h"

#include "games/climbing/SharedPresentation.h"

using namespace climbing;

constinit const Presentation QXDaGun4::kPresentation{
    .shows = plain::kShows,
    .voices = plain::kVoices,
    .alerts = plain::kAlerts,
};
