/*
 * Draws the running scene into a surface in memory with SDL's software renderer, then reads pixels
 * from it or writes it as a PNG. The renderer needs the surface and the painter needs both, so
 * they are made in that order.
 */
#include "engine/window/Offscreen.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Pixels.h"
#include "engine/scene/Director.h"

namespace engine {

Offscreen::Offscreen(int width, int height)
    : m_pSurface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
      m_pRenderer(SDL_CreateSoftwareRenderer(m_pSurface.get()), SDL_DestroyRenderer) {
    // Without a surface SDL makes no renderer either, so this one test covers both.
    if (!m_pRenderer) throw std::runtime_error(SDL_GetError());
    m_pPainter = std::make_unique<Painter>(*m_pRenderer, m_pSurface.get());
}

// Defined here, where `Painter` is a complete type that `unique_ptr` can delete.
Offscreen::~Offscreen() = default;

bool Offscreen::draw() {
    Director& director = Director::shared();
    director.setScreenSize(m_pSurface->w, m_pSurface->h);
    // A new screen draws even when the director has nothing new to show, which `saveScreenshot`
    // relies on.
    if (!m_bBlank && !director.isDirty()) return false;
    Canvas canvas(director.viewSize(), m_pPainter->screenSize());
    director.draw(canvas);
    m_pPainter->paint(canvas.takeMarks(), director.screenScale());
    m_bBlank = false;
    return true;
}

Color Offscreen::pixel(int x, int y) const {
    // The point must lie on the surface. Rows follow one another: at a width of 1280, (3, 2) is
    // pixel 2563.
    return Color::hex(pixelsOf(*m_pSurface)[y * m_pSurface->w + x]);
}

bool Offscreen::savePng(const std::string& path) const {
    const bool saved = IMG_SavePNG(m_pSurface.get(), path.c_str()) == 0;
    if (!saved) log("cannot write {}: {}", path, SDL_GetError());
    return saved;
}

bool saveScreenshot(const std::string& path, int width, int height) {
    Offscreen screen(width, height);
    screen.draw();
    return screen.savePng(path);
}

}  // namespace engine
