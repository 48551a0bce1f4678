#pragma once

#include <SDL.h>

#include <vector>

#include "engine/graphics/Mark.h"
#include "engine/graphics/UploadedTextures.h"

namespace engine {

/// Turns marks into pixels. A graphics card paints each frame whole. The software renderer's screen keeps its pixels,
/// so there only what differs from the frame before is painted.
class Painter {
public:
    /// The renderer must outlive the painter. A software renderer that draws on a surface of its own, rather than on a
    /// window's, may name it: translucent fills are then laid on it directly, as the renderer is slow at them.
    explicit Painter(SDL_Renderer& renderer, SDL_Surface* screen = nullptr);

    bool isSoftware() const { return m_bSoftware; }
    /// In pixels.
    Size screenSize() const;

    /// Gives the places that have changed: none, when the screen shows these marks already.
    std::vector<SDL_Rect> paint(Marks marks, float screenScale);

    /// The screen has lost its pixels, or has a new size.
    void forgetScreen() { m_bScreenKnown = false; }
    /// The graphics device has lost all pixels.
    void forgetTextures();
    /// How many pictures and texts have been decoded or rasterised for this painter.
    int uploadCount() const { return m_textures.uploadCount(); }

private:
    SDL_Surface* softwareScreen() const;
    void repaint(const SDL_Rect& place);
    void fill(const Mark& mark);
    void copy(const Mark& mark);

    SDL_Renderer& m_renderer;
    SDL_Surface* m_pScreen;
    bool m_bSoftware;
    UploadedTextures m_textures;
    Marks m_vShown;
    bool m_bScreenKnown = false;
};

}  // namespace engine
