#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Texture.h"

struct SDL_Renderer;

namespace engine {

class Painter;

/// A screen in memory, drawn in software. It needs no display.
class Offscreen {
public:
    explicit Offscreen(int width = 1280, int height = 720);
    ~Offscreen();

    /// Fits the view to this screen and draws the running scene, unless this screen already shows it as it is. Says
    /// whether it drew.
    bool draw();

    /// Counted from the top-left corner.
    Color pixel(int x, int y) const;
    bool savePng(const std::string& path) const;
    Painter& painter() { return *m_pPainter; }

private:
    Surface m_pSurface;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> m_pRenderer;
    std::unique_ptr<Painter> m_pPainter;
    bool m_bBlank = true;
};

/// Writes the running scene as a PNG of that many pixels. The view keeps that shape afterwards.
bool saveScreenshot(const std::string& path, int width = 1280, int height = 720);

}  // namespace engine
