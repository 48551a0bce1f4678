/*
 * Paints the optional fill first, so that the picture covers it.
 */
#include "engine/widgets/Panel.h"

#include "engine/graphics/Canvas.h"

namespace engine {

void Panel::draw(Canvas& canvas) const {
    if (m_fill.a > 0) canvas.fill(Rect::of(size()), m_fill);
    Widget::draw(canvas);
}

}  // namespace engine
