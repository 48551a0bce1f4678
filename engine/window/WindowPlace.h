#pragma once

#include <SDL_rect.h>

namespace engine {

/// Where a window opens on a screen that covers `display` and whose usable area (without task bars and docks) is
/// `usable`: in the shape of the design, as large as fits inside nine tenths of that area, and centred in it. It is
/// never smaller than `leastWidth` across, unless the screen itself is, so that a small screen still shows everything
/// and a large one is not left mostly empty.
///
/// The usable area counts only where it lies on the display. Desktops whose work area covers one of several monitors
/// report an empty one, or one elsewhere, for the others: the window then takes the whole display as its area.
SDL_Rect windowPlaceOn(const SDL_Rect& display, const SDL_Rect& usable, int leastWidth);

}  // namespace engine
