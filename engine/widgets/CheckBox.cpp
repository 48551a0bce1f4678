#include "engine/widgets/CheckBox.h"

#include "engine/graphics/Canvas.h"

namespace engine {

void CheckBox::onTouch(TouchPhase phase, const Touch&) {
    if (phase != TouchPhase::Ended) return;
    setSelected(!m_bSelected);
    emit(m_bSelected ? WidgetEvent::Selected : WidgetEvent::Unselected);
}

// A survey learns of the mark while it is off too.
void CheckBox::draw(Canvas& canvas) const {
    Widget::draw(canvas);
    if (!m_bSelected && !canvas.isSurvey()) return;
    const float stretch = frame() ? size().height / frame().rect.height : 1;
    const Canvas::Scope asTheBox(canvas, {.a = stretch, .d = stretch}, shade());
    drawCentred(canvas, m_mark, size().centre() / stretch);
}

}  // namespace engine
