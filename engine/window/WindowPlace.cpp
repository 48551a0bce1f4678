/*
 * Sizes and centres the opening window on one display. The size is counted in whole 16 by 9 steps,
 * never in loose pixels, so rounding cannot bend the shape.
 */
#include "engine/window/WindowPlace.h"

#include <algorithm>

namespace engine {
namespace {

/// The design's 16:9, in whole steps, so that the shape is exact.
constexpr int kStepWidth = 16;
constexpr int kStepHeight = 9;
constexpr float kShareOfScreen = 0.9f;

int stepsWithin(float width, float height) {
    return std::min(static_cast<int>(width) / kStepWidth, static_cast<int>(height) / kStepHeight);
}

}  // namespace

SDL_Rect windowPlaceOn(const SDL_Rect& display, const SDL_Rect& usableArea, int leastWidth) {
    SDL_Rect usable;
    if (!SDL_IntersectRect(&display, &usableArea, &usable)) usable = display;
    const int comfortable =
        stepsWithin(kShareOfScreen * static_cast<float>(usable.w), kShareOfScreen * static_cast<float>(usable.h));
    const int whole = stepsWithin(static_cast<float>(usable.w), static_cast<float>(usable.h));
    // The order of the limits matters: `leastWidth` may raise the comfortable size, the whole area
    // caps that, and 1 comes last so the window is never empty. A usable area of 1000 by 700 gives
    // 56 comfortable steps and 62 whole ones; a `leastWidth` of 960 asks for 60, so the window is
    // 960 by 540.
    const int steps = std::max(std::min(std::max(comfortable, leastWidth / kStepWidth), whole), 1);
    const int width = steps * kStepWidth;
    const int height = steps * kStepHeight;
    return {usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
}

}  // namespace engine
