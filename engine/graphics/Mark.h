#pragma once

#include <vector>

#include "engine/graphics/Texture.h"

namespace engine {

/// One thing drawn: a part of a picture, or a patch of colour. Equal marks give equal pixels.
struct Mark {
    /// Which wins when rounding to pixels: a one-to-one copy, or edges that meet those of the neighbours.
    enum class Fit { Sharp, Seamless };

    /// From `area` to screen pixels, y down.
    Transform toScreen;
    Rect area;
    /// In screen pixels.
    Rect clip;
    Color tint;
    /// Without one, the area is filled with the tint.
    TexturePtr texture;
    /// The part of the texture, y down.
    Rect source;
    Fit fit = Fit::Sharp;
    /// If there are any, only the triangles around the first of these points are drawn. They are in fractions of
    /// `area`.
    std::vector<Vec2> fan;

    bool operator==(const Mark&) const = default;

    /// All the screen pixels that the mark may touch, however it is rounded.
    Rect reach() const;
    /// Screen pixels per unit of the area, along its width.
    float drawnScale() const { return Vec2{toScreen.a, toScreen.b}.length(); }
};

/// What a frame shows, from back to front.
using Marks = std::vector<Mark>;

/// The places outside which two frames look the same. They do not overlap.
std::vector<Rect> changesBetween(const Marks& before, const Marks& after);

}  // namespace engine
