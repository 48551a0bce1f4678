/*
 * Keeps layers as large as the director's view, when made and whenever the view is resized, and
 * paints colour layers as filled rectangles.
 */
#include "engine/scene/Scene.h"

#include "engine/graphics/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setSize(Director::shared().viewSize());
}

void Layer::onViewResized() {
    setSize(Director::shared().viewSize());
}

ColorLayer::ColorLayer(Color fill, Size size) : m_fill(fill) {
    setSize(size);
}

void ColorLayer::draw(Canvas& canvas) const {
    canvas.fill(Rect::of(size()), m_fill);
}

}  // namespace engine
