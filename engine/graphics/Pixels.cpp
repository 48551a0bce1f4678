/*
 * Makes, converts and reworks surfaces of 32-bit pixels. Most functions see a surface through
 * pixelsOf(), as one run without gaps between rows, so a surface from elsewhere must pass through
 * toArgb() first. blendOver() is the exception: it writes to a screen's surface row by row, and
 * canBlendOver() must have accepted that surface before.
 */
#include "engine/graphics/Pixels.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint32_t kAlphaBits = 0xFF000000;

std::uint32_t average(const SDL_Surface& surface, const SDL_Rect& block) {
    const auto pixels = pixelsOf(surface);
    int red = 0, green = 0, blue = 0, alpha = 0;
    for (int y = block.y; y < block.y + block.h; ++y) {
        for (const std::uint32_t pixel : pixels.subspan(y * surface.w + block.x, block.w)) {
            // Colours are weighted by alpha, so transparent pixels do not darken the edge. An
            // opaque red pixel beside a transparent one gives full red with alpha 127.
            const Color color = toColor(pixel);
            red += color.r * color.a;
            green += color.g * color.a;
            blue += color.b * color.a;
            alpha += color.a;
        }
    }
    // Without any alpha there is no weight to divide by.
    if (alpha == 0) return 0;
    return alpha / (block.w * block.h) << 24 | red / alpha << 16 | green / alpha << 8 | blue / alpha;
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void keepPixelFormats() {
    // What the decoders, the fonts and the screens make; indexed formats are never shared.
    static constexpr std::uint32_t kUsual[] = {
        SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_BGRA8888,
        SDL_PIXELFORMAT_RGB888,   SDL_PIXELFORMAT_BGR888,   SDL_PIXELFORMAT_RGBX8888, SDL_PIXELFORMAT_BGRX8888,
        SDL_PIXELFORMAT_RGB24,    SDL_PIXELFORMAT_BGR24,    SDL_PIXELFORMAT_RGB565,
    };
    // SDL shares a format among its users and counts them. The references taken here are never
    // given back, so these formats stay allocated; the static makes it happen once, whatever the
    // number of calls.
    [[maybe_unused]] static const bool kept = [] {
        for (const std::uint32_t format : kUsual) SDL_AllocFormat(format);
        return true;
    }();
}

Surface makeSurface(int width, int height) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

Surface toArgb(Surface surface) {
    if (!surface) return nullptr;
    // Padded rows would shift every row after the first in pixelsOf(), so the right format alone
    // is not enough: a width of 10 needs a pitch of 40.
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888 && surface->pitch == surface->w * 4) return surface;
    return Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

std::span<std::uint32_t> pixelsOf(const SDL_Surface& surface) {
    return {static_cast<std::uint32_t*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h};
}

bool isOpaque(const SDL_Surface& surface) {
    const auto pixels = pixelsOf(surface);
    // Alpha is the top byte, so only pixels with alpha 255 reach this value; 0xFEFFFFFF does not.
    return std::all_of(pixels.data(), pixels.data() + pixels.size(), [](auto pixel) { return pixel >= kAlphaBits; });
}

void bleedEdges(SDL_Surface& surface) {
    const std::ptrdiff_t width = surface.w;
    const std::ptrdiff_t count = width * surface.h;
    const std::ptrdiff_t neighbours[] = {-1, 1, -width, width};
    std::uint32_t* pixels = pixelsOf(surface).data();
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        if (pixels[i] & kAlphaBits) continue;
        for (const std::ptrdiff_t offset : neighbours) {
            const std::ptrdiff_t other = i + offset;
            // The pixel takes a visible neighbour's colour but stays transparent, so scaling mixes
            // no stray colour into the edge. Because its alpha stays 0 it never serves as a source
            // itself, and colour spreads by one pixel only. The last visible neighbour in the list
            // wins.
            if (other >= 0 && other < count && (pixels[other] & kAlphaBits)) pixels[i] = pixels[other] & ~kAlphaBits;
        }
    }
}

bool canBlendOver(const SDL_Surface& surface) {
    // blendOver() writes red, green and blue at bits 16, 8 and 0, as this format has them, and
    // takes no lock.
    return surface.format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(&surface) && surface.pixels;
}

// Each channel becomes back * (255 - alpha) / 255 + front * alpha / 255, both rounded down, as SDL has it.
void blendOver(SDL_Surface& surface, const SDL_Rect& place, Color color) {
    constexpr unsigned kFull = 255;
    const unsigned keep = kFull - color.a;
    const unsigned red = color.r * color.a / kFull;
    const unsigned green = color.g * color.a / kFull;
    const unsigned blue = color.b * color.a / kFull;
    const auto over = [keep](std::uint32_t back, unsigned front, int shift) {
        // Back 200 under front 100 with alpha 128 gives 99 + 50 = 149. The two parts are at most
        // 255 - alpha and alpha, so the sum never spills into the next channel.
        return (((back >> shift) & kFull) * keep / kFull + front) << shift;
    };
    for (int y = place.y; y < place.y + place.h; ++y) {
        // The pitch is in bytes and may include padding, so the row is found by bytes. The place
        // must lie inside the surface, as nothing here checks it.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
        for (std::uint32_t& pixel : std::span(row + place.x, static_cast<std::size_t>(place.w))) {
            pixel = over(pixel, red, 16) | over(pixel, green, 8) | over(pixel, blue, 0);
        }
    }
}

Surface shrink(const SDL_Surface& surface, int width, int height) {
    Surface small = makeSurface(width, height);
    if (!small) return nullptr;
    auto pixel = pixelsOf(*small).begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each block ends where the next begins, so no pixel is skipped or counted twice when
            // shrinking: 10 pixels to 4 gives blocks at 0, 2, 5 and 7, of widths 2, 3, 2 and 3.
            const int left = x * surface.w / width;
            // Where a side grows instead, blocks could come out empty and leave transparent
            // pixels, hence the minimum of 1 for both sizes.
            const int top = y * surface.h / height;
            *pixel++ = average(surface, {left, top, std::max(1, (x + 1) * surface.w / width - left),
                                         std::max(1, (y + 1) * surface.h / height - top)});
        }
    }
    return small;
}

}  // namespace engine
