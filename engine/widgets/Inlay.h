#pragma once

#include "engine/graphics/Canvas.h"

namespace engine {

/// A label that a widget holds and draws as a part of itself, outside the scene tree.
template <class LabelType>
class Inlay : public LabelType {
public:
    using LabelType::LabelType;

    void drawFrom(Canvas& canvas, Vec2 corner) const {
        const Canvas::Scope moved(canvas, {.tx = corner.x, .ty = corner.y});
        this->draw(canvas);
    }

    void drawAround(Canvas& canvas, Vec2 centre) const { drawFrom(canvas, centre - this->size().centre()); }
};

}  // namespace engine
