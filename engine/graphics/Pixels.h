#pragma once

#include <cstdint>
#include <span>

#include "engine/graphics/Texture.h"

struct SDL_Rect;

namespace engine {

/// Transparent 32-bit ARGB pixels; null when there is no memory for them.
/// SDL describes each pixel format once for all surfaces, and counts the surfaces that share a description behind a
/// lock of its own. Pictures are made on the background thread and freed on the engine's, so the usual descriptions are
/// made here once, on the engine's thread before any background work, and kept for the life of the process: no
/// description is then made on one thread and freed under another's surface. Called more than once, it does nothing.
void keepPixelFormats();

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

/// Whether `blendOver` can draw on the surface: 32-bit pixels without alpha, in memory.
bool canBlendOver(const SDL_Surface& surface);
/// Lays a colour over a part of the surface, to the very values that SDL's software renderer gives, in a fraction of
/// its time.
void blendOver(SDL_Surface& surface, const SDL_Rect& place, Color color);

/// A much smaller copy, in which each pixel is the average of those that it stands for.
Surface shrink(const SDL_Surface& surface, int width, int height);

}  // namespace engine
