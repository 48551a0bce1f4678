#include "engine/widgets/LoadingBar.h"

#include <algorithm>

#include "engine/graphics/Canvas.h"

namespace engine {

void LoadingBar::setPercent(float percent) {
    change(m_percent, percent > 0 ? std::min(percent, kFull) : 0);
}

float LoadingBar::filledWidth() const {
    return size().width * m_percent / kFull;
}

// A survey learns of the bar while it is empty too.
void LoadingBar::drawFilled(Canvas& canvas, const SpriteFrame& bar) const {
    if (!bar || (m_percent <= 0 && !canvas.isSurvey())) return;
    const Canvas::Scope filled(canvas, {}, shade(), Rect{0, 0, filledWidth(), size().height});
    canvas.drawFrame(bar, Rect::of(size()), insets());
}

}  // namespace engine
