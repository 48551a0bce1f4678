/*
 * Draws a track, its filled part and a thumb, and turns touches into whole percents. The thumb
 * stands where the fill ends, and covers() widens the touch area to match it.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Canvas.h"

namespace engine {

Slider::Slider(std::string_view track, std::string_view bar, std::string_view thumb) {
    setImage(track);
    setBarImage(bar);
    setThumbImage(thumb);
    setTouchEnabled(true);
}

void Slider::slideTo(float percent) {
    setPercent(percent);
    emit(WidgetEvent::ValueChanged);
}

// The track is thin, so a touch counts wherever the thumb could be.
bool Slider::covers(Vec2 world) const {
    const Vec2 local = toLocal(world);
    // The nearest point on the track's middle line, 1 inside either end. The inner maximum keeps
    // the upper bound from falling below the lower, which std::clamp requires.
    const Vec2 onTrack{std::clamp(local.x, 1.0f, std::max(1.0f, size().width - 1)), size().height / 2};
    const bool inReach = Rect::of(m_thumb.size()).contains(local - onTrack + m_thumb.size().centre());
    return hitTest(inReach ? toWorld(onTrack) : world);
}

void Slider::onTouch(TouchPhase phase, const Touch& touch) {
    // An empty size would make the division below meaningless.
    if (phase == TouchPhase::Cancelled || !isEnabled() || size().isEmpty()) return;
    // On a width of 200, a touch at 51 is 25.5 and rounds to 26.
    const float touched = std::clamp(std::round(toLocal(touch.location).x / size().width * kFull), 0.0f, kFull);
    if (touched != percent()) slideTo(touched);
}

void Slider::draw(Canvas& canvas) const {
    if (frame()) canvas.drawFrame(frame(), Rect::of(size()), insets());
    drawFilled(canvas, m_bar);
    const Canvas::Scope shaded(canvas, {}, shade());
    drawCentred(canvas, m_thumb, {filledWidth(), size().height / 2});
}

}  // namespace engine
