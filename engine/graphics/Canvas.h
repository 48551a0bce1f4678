#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/graphics/SpriteFrame.h"

struct SDL_Renderer;

namespace engine {

class UploadedTextures;

/// What nodes draw on. Rectangles and points are in the coordinates of the node that is drawing, and everything takes
/// on that node's tint.
class Canvas {
public:
    /// The renderer must outlive the canvas.
    explicit Canvas(SDL_Renderer& renderer);
    ~Canvas();

    void fill(const Rect& area, Color color);
    /// Draws the part `source` (y down) of a texture over `area`.
    void drawTexture(const TexturePtr& texture, const Rect& source, const Rect& area);
    /// Stretches a frame over `area`; with insets, as a nine-slice.
    void drawFrame(const SpriteFrame& frame, const Rect& area, const Insets& insets = {});
    /// Draws only a fan of triangles of the frame, around the first point. Points are in fractions of `area`.
    void drawFan(const SpriteFrame& frame, const Rect& area, std::span<const Vec2> points);

    /// While it lives, drawing is moved, tinted and clipped by this much more.
    class Scope;

    /// Clears the screen, and maps a view of that size onto it.
    void beginFrame(Size viewSize);
    /// Frees the pixels of pictures that are gone or have not been drawn for a while.
    void endFrame();
    /// Frees all pixels, as is needed when the graphics device has lost them.
    void forgetTextures();
    /// How many pictures and texts have been decoded or rasterised for this canvas.
    int uploadCount() const;

private:
    struct State {
        /// To screen pixels, y down.
        Transform transform;
        Color tint;
        Rect clip;
    };

    /// Which wins when rounding to pixels: a one-to-one copy, or edges that meet those of the neighbours.
    enum class Fit { Sharp, Seamless };

    void blit(const TexturePtr& texture, const Rect& source, const Rect& area, Fit fit);
    void setClip(const Rect& clip);

    SDL_Renderer& m_renderer;
    std::unique_ptr<UploadedTextures> m_pTextures;
    State m_state;
};

class Canvas::Scope {
public:
    Scope(Canvas& canvas, const Transform& transform, Color tint = kWhite, const std::optional<Rect>& clip = {});
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Whether nothing that is drawn now could be seen.
    bool isBlind() const;

private:
    Canvas& m_canvas;
    State m_outer;
};

}  // namespace engine
