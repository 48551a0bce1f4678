/*
 * Paints a frame's marks with SDL. paint() compares them with those shown before, and repaint()
 * blackens a place and draws every mark that reaches it, from back to front, through fill() or
 * copy(). The software renderer repaints only the changed places; any other repaints the whole
 * screen once something has changed. The comparison is only valid while the screen still holds the
 * pixels of m_vShown, which is what m_bScreenKnown records.
 */
#include "engine/graphics/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <tuple>
#include <utility>

#include "engine/graphics/Pixels.h"

namespace engine {
namespace {

/// The nearest whole pixel. Centred nodes often have edges exactly between two; the bias lets those all fall the same
/// way, whatever the rounding errors.
int snap(float coordinate) {
    // The limit keeps the cast to int defined for huge coordinates; fmin also turns a NaN into the
    // limit. With the bias 10.5 becomes 11, while 10.48 stays 10.
    constexpr float kFarthest = 1 << 20;
    return static_cast<int>(std::floor(std::fmax(-kFarthest, std::fmin(coordinate + 0.51f, kFarthest))));
}

SDL_Rect snap(const Rect& rect) {
    // Edges are rounded, not sizes, so rectangles that share an edge still meet: x 0.3 and width
    // 10.4 end at 10.7, which gives 11, and a neighbour starting at 10.7 begins at 11 too.
    const int left = snap(rect.x);
    const int top = snap(rect.y);
    return {left, top, snap(rect.right()) - left, snap(rect.top()) - top};
}

/// Neither turned nor mirrored, given that the screen's y points down.
bool isUpright(const Transform& toScreen) {
    return toScreen.b == 0 && toScreen.c == 0 && toScreen.a > 0 && toScreen.d < 0;
}

bool rendersInSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return info.flags & SDL_RENDERER_SOFTWARE;
}

void setTint(SDL_Texture& texture, Color tint, bool opaque) {
    SDL_SetTextureColorMod(&texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(&texture, tint.a);
    // SDL keeps these settings on the texture, so they are set anew for each mark. Blending is
    // left out only if neither the pixels nor the tint let anything show through.
    SDL_SetTextureBlendMode(&texture, opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

/// `points` are in fractions of the mark's area.
void renderFan(SDL_Renderer& renderer, SDL_Texture* texture, const Mark& mark, std::span<const Vec2> points) {
    const auto& [area, source, tint] = std::tie(mark.area, mark.source, mark.tint);
    const Size whole = texture ? mark.texture->size() : Size{1, 1};
    const Transform toScreen = mark.toScreen * Transform{area.width, 0, 0, area.height, area.x, area.y};
    // Fractions run up and texture rows run down, so 0 maps to the lower edge of the source. For a
    // source of {0, 64, 32, 32} in a 128 by 128 texture, the point (0, 0) becomes (0, 0.75) and
    // (1, 1) becomes (0.25, 0.5).
    const Transform toTexture = Transform{.a = 1 / whole.width, .d = 1 / whole.height} *
                                Transform{source.width, 0, 0, -source.height, source.x, source.top()};
    std::vector<SDL_Vertex> fan;
    for (const Vec2 point : points) {
        const Vec2 onScreen = toScreen.apply(point);
        const Vec2 inTexture = toTexture.apply(point);
        fan.push_back({{onScreen.x, onScreen.y},
                       {tint.r, tint.g, tint.b, tint.a},
                       {std::clamp(inTexture.x, 0.0f, 1.0f), std::clamp(inTexture.y, 0.0f, 1.0f)}});
    }
    std::vector<int> corners;
    // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4; fewer than three points give none.
    for (int i = 2; i < std::ssize(fan); ++i) corners.insert(corners.end(), {0, i - 1, i});
    SDL_RenderGeometry(&renderer, texture, fan.data(), static_cast<int>(fan.size()), corners.data(),
                       static_cast<int>(corners.size()));
}

void renderTurned(SDL_Renderer& renderer, SDL_Texture& texture, const SDL_Rect& source, const Mark& mark) {
    const Transform& toScreen = mark.toScreen;
    const Vec2 centre = toScreen.apply(mark.area.centre());
    const float width = mark.area.width * std::hypot(toScreen.a, toScreen.b);
    const float height = mark.area.height * std::hypot(toScreen.c, toScreen.d);
    // SDL turns the copy around the centre of its target, so the target is the unturned rectangle
    // around the mark's centre.
    const SDL_Rect target = snap(Rect{centre.x - width / 2, centre.y - height / 2, width, height});
    const double degrees = std::atan2(double{toScreen.b}, double{toScreen.a}) * 180 / std::numbers::pi;
    // The flip of y makes the determinant negative for a picture that is not mirrored. With a = -1
    // and d = -1 it is positive: the angle is 180 degrees, and together with the vertical flip
    // that mirrors the picture left to right.
    const bool mirrored = toScreen.a * toScreen.d - toScreen.b * toScreen.c > 0;
    if (SDL_RectEmpty(&target)) return;
    SDL_RenderCopyEx(&renderer, &texture, &source, &target, degrees, nullptr,
                     mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

/// Where the pixels `from` of an upright mark go.
SDL_Rect targetOf(const Mark& mark, const SDL_Rect& from) {
    const Rect bounds = mark.toScreen.apply(mark.area);
    const SDL_Rect to = snap(bounds);
    // A picture 32 pixels wide, placed from 10.6 to 42.3, would snap to 11 and 42 and be squeezed
    // into 31 pixels. Being less than one pixel off, a sharp mark keeps its 32.
    const bool nearlyUnscaled = std::abs(bounds.width - static_cast<float>(from.w)) < 1 &&
                                std::abs(bounds.height - static_cast<float>(from.h)) < 1;
    return mark.fit == Mark::Fit::Sharp && nearlyUnscaled ? SDL_Rect{to.x, to.y, from.w, from.h} : to;
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, SDL_Surface* screen)
    : m_renderer(renderer), m_pScreen(screen), m_bSoftware(rendersInSoftware(renderer)), m_textures(renderer) {}

// A window's surface is made anew when the window changes its size.
SDL_Surface* Painter::softwareScreen() const {
    if (!m_bSoftware) return nullptr;
    SDL_Window* window = SDL_RenderGetWindow(&m_renderer);
    SDL_Surface* screen = window ? SDL_GetWindowSurface(window) : m_pScreen;
    // Null makes fill() use the renderer instead of writing to the surface itself.
    return screen && canBlendOver(*screen) ? screen : nullptr;
}

Size Painter::screenSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&m_renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Painter::forgetTextures() {
    m_textures.clear();
    // Without this, a next frame with equal marks would count as already shown and nothing would
    // be painted.
    forgetScreen();
}

std::vector<SDL_Rect> Painter::paint(Marks marks, float screenScale) {
    // This comes before the comparison: when prepare() returns true, equal marks no longer count
    // as equal pixels and the whole screen is painted.
    if (m_textures.prepare(marks, screenScale)) forgetScreen();
    const Rect screen = Rect::of(screenSize());
    std::vector<SDL_Rect> places;
    for (const Rect& change : m_bScreenKnown ? changesBetween(m_vShown, marks) : std::vector{screen}) {
        places.push_back(snap(change));
    }
    // The old marks may be replaced only after the comparison, and must be before repaint(), which
    // draws from m_vShown.
    m_vShown = std::move(marks);
    m_bScreenKnown = true;

    if (m_bSoftware) {
        for (const SDL_Rect& place : places) repaint(place);
    } else if (!places.empty()) {
        repaint(snap(screen));
    }
    SDL_RenderFlush(&m_renderer);
    return places;
}

void Painter::repaint(const SDL_Rect& place) {
    // The clip of the last mark drawn is still set on the renderer, and would cut off the black
    // fill if it were not replaced first.
    SDL_RenderSetClipRect(&m_renderer, &place);
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&m_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(&m_renderer, &place);
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_BLEND);
    for (const Mark& mark : m_vShown) {
        const SDL_Rect reach = snap(mark.reach());
        if (!SDL_HasIntersection(&reach, &place)) continue;
        SDL_Rect clip = snap(mark.clip);
        SDL_IntersectRect(&place, &clip, &clip);
        SDL_RenderSetClipRect(&m_renderer, &clip);
        mark.texture ? copy(mark) : fill(mark);
    }
}

void Painter::fill(const Mark& mark) {
    constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    // SDL's rectangle fill cannot turn, so the four corners are drawn as a fan of two triangles.
    if (!isUpright(mark.toScreen)) return renderFan(m_renderer, nullptr, mark, kCorners);
    const SDL_Rect target = snap(overlap(mark.clip, mark.toScreen.apply(mark.area)));
    if (SDL_RectEmpty(&target)) return;
    if (SDL_Surface* screen = softwareScreen()) {
        SDL_Rect clip{};
        SDL_Rect place{};
        // Writing to the surface bypasses the renderer's clip, so it is applied by hand; otherwise
        // the fill would spill out of the place being repainted.
        SDL_RenderGetClipRect(&m_renderer, &clip);
        if (!SDL_IntersectRect(&target, &clip, &place)) return;
        // What the renderer has been asked to draw must be on the screen before these pixels go over it.
        SDL_RenderFlush(&m_renderer);
        return blendOver(*screen, place, mark.tint);
    }
    SDL_SetRenderDrawColor(&m_renderer, mark.tint.r, mark.tint.g, mark.tint.b, mark.tint.a);
    SDL_RenderFillRect(&m_renderer, &target);
}

void Painter::copy(const Mark& mark) {
    UploadedTextures::Entry& entry = m_textures.of(*mark.texture);
    // The source is in texture units, and the pixels may be denser: at 2 pixels per unit, {10, 0,
    // 20, 20} becomes {20, 0, 40, 40}.
    SDL_Rect from = snap(Transform{.a = entry.pixelsPerUnit.x, .d = entry.pixelsPerUnit.y}.apply(mark.source));
    SDL_Texture* pixels = entry.pixels.get();
    if (!pixels || SDL_RectEmpty(&from)) return;
    setTint(*pixels, mark.tint, entry.opaque);
    if (!mark.fan.empty()) return renderFan(m_renderer, pixels, mark, mark.fan);
    if (!isUpright(mark.toScreen)) return renderTurned(m_renderer, *pixels, from, mark);

    const SDL_Rect to = targetOf(mark, from);
    if (SDL_RectEmpty(&to)) return;
    if (m_bSoftware && (to.w != from.w || to.h != from.h)) {
        // In software the stretched part is fetched as a texture of the target's size, then copied
        // one to one. It holds just that part, so the source starts at 0, and as another texture
        // it needs the tint set again.
        pixels = m_textures.stretched(entry, from, to.w, to.h);
        if (!pixels) return;
        from = {0, 0, to.w, to.h};
        setTint(*pixels, mark.tint, entry.opaque);
    }
    SDL_RenderCopy(&m_renderer, pixels, &from, &to);
}

}  // namespace engine
