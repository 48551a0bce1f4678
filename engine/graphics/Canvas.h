#pragma once

#include <optional>
#include <span>

#include "engine/graphics/Mark.h"
#include "engine/graphics/SpriteFrame.h"

namespace engine {

/// What nodes draw on. Rectangles and points are in the coordinates of the node that is drawing, and everything takes
/// on that node's tint. A canvas only notes the marks; a Painter turns them into pixels.
class Canvas {
public:
    /// Maps a view onto a screen of that many pixels.
    Canvas(Size viewSize, Size screenSize);
    /// A canvas that keeps every mark, also those that could not be seen, and before which hidden nodes draw too: it
    /// tells what a tree may show.
    static Canvas survey();

    bool isSurvey() const { return m_bSurvey; }

    void fill(const Rect& area, Color color);
    /// Draws the part `source` (y down) of a texture over `area`.
    void drawTexture(const TexturePtr& texture, const Rect& source, const Rect& area);
    /// Stretches a frame over `area`; with insets, as a nine-slice.
    void drawFrame(const SpriteFrame& frame, const Rect& area, const Insets& insets = {});
    /// Draws only a fan of triangles of the frame, around the first point. Points are in fractions of `area`.
    void drawFan(const SpriteFrame& frame, const Rect& area, std::span<const Vec2> points);

    /// While it lives, drawing is moved, tinted and clipped by this much more.
    class Scope;

    Marks takeMarks() { return std::move(m_vMarks); }

private:
    struct State {
        /// To screen pixels, y down.
        Transform transform;
        Color tint;
        Rect clip;
    };

    void add(Mark mark);

    State m_state;
    Marks m_vMarks;
    bool m_bSurvey = false;
};

class Canvas::Scope {
public:
    Scope(Canvas& canvas, const Transform& transform, Color tint = kWhite, const std::optional<Rect>& clip = {});
    ~Scope() { m_canvas.m_state = m_outer; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Whether nothing that is drawn now could be seen. A survey is never blind.
    bool isBlind() const;

private:
    Canvas& m_canvas;
    State m_outer;
};

}  // namespace engine
