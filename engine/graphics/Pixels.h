#pragma once

#include <cstdint>
#include <span>

#include "engine/graphics/Texture.h"

namespace engine {

/// Transparent 32-bit ARGB pixels; null when there is no memory for them.
Surface makeSurface(int width, int height);

/// The same picture as 32-bit ARGB; null stays null.
Surface toArgb(Surface surface);

/// All pixels of an ARGB surface, row after row.
std::span<std::uint32_t> pixelsOf(const SDL_Surface& surface);

constexpr std::uint32_t toPixel(Color color) {
    return std::uint32_t{color.a} << 24 | std::uint32_t{color.r} << 16 | std::uint32_t{color.g} << 8 | color.b;
}

constexpr Color toColor(std::uint32_t pixel) {
    return Color::hex(pixel, static_cast<std::uint8_t>(pixel >> 24));
}

bool isOpaque(const SDL_Surface& surface);

/// Gives transparent pixels the colour of a visible neighbour. Smooth scaling mixes neighbours whatever their alpha,
/// and would otherwise put a dark fringe around everything.
void bleedEdges(SDL_Surface& surface);

/// A much smaller copy, in which each pixel is the average of those that it stands for.
Surface shrink(const SDL_Surface& surface, int width, int height);

}  // namespace engine
