/*
 * Sizes a widget to its picture or to its fixed sides, and turns touches into a pressed state and
 * callbacks. A touch goes from the listener through `begin`, which tells the widgets above, to
 * `report`, which updates the pressed state before it calls `onTouch` and then the callbacks.
 * `fit` and `onResized` share `m_bFitting`, which tells the widget's own resizing from a size set
 * by others.
 */
#include "engine/widgets/Widget.h"

#include "engine/graphics/Canvas.h"

namespace engine {

constexpr Color kDimmed{150, 150, 150};

Widget::Widget() {
    setAnchor(kCentreAnchor);
}

bool Widget::setImage(std::string_view image) {
    SpriteFrame found = loadImage(image);
    if (!found && !image.empty()) return false;
    setFrame(std::move(found));
    return true;
}

void Widget::setFrame(SpriteFrame frame) {
    if (change(m_frame, frame)) fit();
}

void Widget::setFixedSize(Size size) {
    m_fixedSize = size;
    fit();
}

void Widget::fit() {
    const Size natural = naturalSize();
    m_bFitting = true;
    // Each side is chosen by itself: a fixed size of 200 by 0 with a picture of 64 by 32 gives 200
    // by 32.
    setSize({m_fixedSize.width > 0 ? m_fixedSize.width : natural.width,
             m_fixedSize.height > 0 ? m_fixedSize.height : natural.height});
    m_bFitting = false;
    arrange();
    redraw();
}

void Widget::onResized() {
    // Recording the size that `fit` sets would turn the sides that follow the picture into fixed
    // ones.
    if (m_bFitting) return;
    m_fixedSize = size();
    arrange();
}

void Widget::setTouchEnabled(bool touchable) {
    m_bTouchEnabled = touchable;
    // The listener stays when touches are switched off, because it asks `takesTouches` at each
    // touch. The flag keeps a second one from being added.
    if (!touchable || m_bListening) return;
    m_bListening = true;
    listen(makeListener());
}

void Widget::setEnabled(bool enabled) {
    m_bEnabled = enabled;
    if (!enabled) change(m_bPressed, false);
}

void Widget::setUsable(bool usable) {
    setEnabled(usable);
    setBright(usable);
}

void Widget::holdOffTouches(float seconds) {
    m_bHeldOff = true;
    scheduleOnce("holdOffTouches", seconds, [this] { m_bHeldOff = false; });
}

void Widget::takeTouchesAgain() {
    m_bHeldOff = false;
    unschedule("holdOffTouches");
}

void Widget::setClickCallback(ClickCallback callback) {
    m_onClick = std::move(callback);
    if (m_onClick) setTouchEnabled(true);
}

void Widget::setTouchCallback(TouchCallback callback) {
    m_onTouch = std::move(callback);
    if (m_onTouch) setTouchEnabled(true);
}

void Widget::onCloned(const Node&) {
    // These flags were copied from the source and describe its touch and its listener.
    // `m_bListening` has to be cleared before `setTouchEnabled`, which would otherwise return
    // early and leave a touchable clone without a listener of its own.
    m_bPressed = false;
    m_bHeldOff = false;
    m_bTouchIgnored = false;
    m_bListening = false;
    setTouchEnabled(m_bTouchEnabled);
}

TouchListener Widget::makeListener() {
    const auto accepts = [this](Vec2 point) { return takesTouches() && isShown() && covers(point); };
    return {
        .began =
            [=, this](const Touch& touch) {
                if (!accepts(touch.location)) return false;
                // Settled once for the whole touch: a hold-off that runs out while the finger is
                // down does not let the later phases through.
                m_bTouchIgnored = m_bHeldOff;
                return m_bTouchIgnored || begin(touch);
            },
        .moved =
            [this](const Touch& touch) {
                if (!m_bTouchIgnored) report(TouchPhase::Moved, touch);
            },
        .ended =
            [=, this](const Touch& touch) {
                // The widget may have been disabled or hidden since the touch began, so the test
                // is made again; a touch that fails it is cancelled and makes no click.
                if (!m_bTouchIgnored)
                    report(accepts(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
            },
        .cancelled =
            [this](const Touch& touch) {
                if (!m_bTouchIgnored) report(TouchPhase::Cancelled, touch);
            },
        .wouldClaim = accepts,
    };
}

bool Widget::begin(const Touch& touch) {
    for (Node* node = this; node; node = node->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) widget->onTouchWithin(touch);
    }
    report(TouchPhase::Began, touch);
    return true;
}

// The callbacks are copied, because one may put another in its place while it runs.
void Widget::report(TouchPhase phase, const Touch& touch) {
    // Sliding off the widget releases it and sliding back presses it again. Ended and Cancelled
    // always release it.
    const bool isDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    change(m_bPressed, isDown && m_bEnabled && covers(touch.location));

    const NodeRef<> alive(*this);
    onTouch(phase, touch);
    if (const TouchCallback callback = m_onTouch; callback && alive) callback(*this, phase);
    if (const ClickCallback callback = m_onClick; callback && alive && phase == TouchPhase::Ended) callback(*this);
}

void Widget::emit(WidgetEvent event) {
    if (const EventCallback callback = m_onEvent) callback(*this, event);
}

Color Widget::shade() const {
    return m_bBright ? kWhite : kDimmed;
}

void Widget::draw(Canvas& canvas) const {
    if (!m_frame) return;
    const Canvas::Scope shaded(canvas, {}, shade());
    canvas.drawFrame(m_frame, Rect::of(size()), m_insets);
}

void Widget::drawCentred(Canvas& canvas, const SpriteFrame& frame, Vec2 centre) {
    const Vec2 corner = centre - frame.size().centre();
    if (frame) canvas.drawFrame(frame, {corner.x, corner.y, frame.rect.width, frame.rect.height});
}

}  // namespace engine
