/*
 * Moves a large area behind a window by finger, wheel or code. Touches reach drag() and the wheel
 * reaches turnWheel(); both go through push(), which limits the distance and reports edges, and
 * setScrolled() turns the distance into the children's offset. update() measures the finger's
 * speed while m_bHeld is set, and once let go, glide() spends that speed and pulls an overshoot
 * back. Distances count rightwards and downwards from the top left, whereas local y grows upwards,
 * hence the changes of sign.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

constexpr int kScrollAction = -2;
constexpr float kDragThreshold = 12;
constexpr float kWheelStep = 70;
constexpr float kOvershootResistance = 0.4f;
constexpr float kVelocitySmoothing = 0.5f;
// The rates, per second, at which a glide and an overshoot die away.
constexpr float kFriction = 3.5f;
constexpr float kFrictionBeyondEdge = 30;
constexpr float kSpring = 12;
// Below this speed, and this close to the edge, the area is at rest.
constexpr float kRestSpeed = 15;
constexpr float kRestDistance = 0.5f;

/// The scrolling that makes the area follow a finger.
Vec2 following(Vec2 finger) {
    // Pulling the content to the right by 10 uncovers what is on the left, so x falls by 10;
    // pulling it up uncovers what is below, so y grows.
    return {-finger.x, finger.y};
}

/// The least move of the window from 0 to `room` that takes in the span; for a span too long for it, its middle.
float moveToShow(float from, float to, float room) {
    // With room 100, a span from 0 to 140 gives 20, which centres it. Below, -20 to 30 gives -20,
    // 80 to 130 gives 30, and 10 to 60 gives 0.
    if (to - from > room) return (from + to - room) / 2;
    return from < 0 ? from : std::max(0.0f, to - room);
}

WidgetEvent edgeBeyond(Vec2 overshoot) {
    if (overshoot.y != 0) return overshoot.y > 0 ? WidgetEvent::BounceBottom : WidgetEvent::BounceTop;
    return overshoot.x > 0 ? WidgetEvent::BounceRight : WidgetEvent::BounceLeft;
}

}  // namespace

ScrollView::ScrollView() {
    setClipping(true);
    setTouchEnabled(true);
    scheduleUpdate();
}

void ScrollView::onCloned(const Node& source) {
    Panel::onCloned(source);
    m_bHeld = false;
    scheduleUpdate();
}

void ScrollView::onExit() {
    Panel::onExit();
    m_bHeld = false;
    // A view that leaves while held or beyond an edge then settles through glide() when its
    // updates resume.
    m_bGliding = true;
}

Size ScrollView::innerSize() const {
    return {std::max(m_innerSize.width, size().width), std::max(m_innerSize.height, size().height)};
}

void ScrollView::setInnerSize(Size size) {
    if (!change(m_innerSize, size)) return;
    m_bEdgeReported = false;  // the edge is a new one
    ScrollView::arrange();
}

void ScrollView::arrange() {
    setScrolled(withinRange(m_scrolled));
}

Vec2 ScrollView::scrollRange() const {
    return {innerSize().width - size().width, innerSize().height - size().height};
}

Vec2 ScrollView::withinRange(Vec2 distance) const {
    return {std::clamp(distance.x, 0.0f, scrollRange().x), std::clamp(distance.y, 0.0f, scrollRange().y)};
}

Vec2 ScrollView::alongDirection(Vec2 distance) const {
    return {m_direction == Direction::Horizontal ? distance.x : 0, m_direction == Direction::Vertical ? distance.y : 0};
}

void ScrollView::setScrolled(Vec2 distance) {
    m_scrolled = distance;
    // An area 500 high in a view 200 high has a range of 300. At distance 0 the offset is -300,
    // which puts the area's top at the view's top.
    setChildOffset({-distance.x, distance.y - scrollRange().y});
}

void ScrollView::stopScrolling() {
    stopActions(kScrollAction);
    m_velocity = {};
    m_bGliding = false;
}

void ScrollView::scrollTo(Vec2 distance, float seconds) {
    // The children are placed first, so that the range is up to date for the limits below.
    placeChildren();
    stopScrolling();
    const auto advance = [this, from = m_scrolled, distance](Node&, float progress) {
        // The target is limited at each step, since the range may change during the tween. The
        // start is not, so a move from beyond an edge begins without a jump.
        setScrolled(from * (1 - progress) + withinRange(distance) * progress);
    };
    if (seconds > 0) {
        run(tween(seconds, advance, Ease::Out), kScrollAction);
    } else {
        advance(*this, 1);
    }
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds) {
    scrollTo({scrollRange().x * percent / 100, m_scrolled.y}, seconds);
}

void ScrollView::scrollIntoView(const Node& node) {
    for (Node* above = node.parent(); above; above = above->parent()) {
        auto* view = dynamic_cast<ScrollView*>(above);
        if (!view) continue;
        view->placeChildren();
        // Measured anew for each view, because an inner view may just have moved the node.
        const Rect world = node.worldRect();
        const Vec2 low = view->toLocal(world.origin());
        const Vec2 high = view->toLocal({world.right(), world.top()});
        const Vec2 move{moveToShow(low.x, high.x, view->size().width), -moveToShow(low.y, high.y, view->size().height)};
        if (move != Vec2{}) view->scrollTo(view->m_scrolled + move);
    }
}

TouchListener ScrollView::makeListener() {
    TouchListener listener = Panel::makeListener();
    listener.steals = [this](const Touch& touch) { return isDrag(touch); };
    listener.wheel = [this](Vec2 notches) { return turnWheel(notches); };
    return listener;
}

bool ScrollView::isDrag(const Touch& touch) const {
    // With bouncing on, even an area that fits its view can be pulled.
    const bool canMove = m_bBounce || alongDirection(scrollRange()) != Vec2{};
    return takesTouches() && canMove && alongDirection(touch.location - touch.start).length() > kDragThreshold;
}

// A plain wheel has only the one axis, so it moves a horizontal view too.
bool ScrollView::turnWheel(Vec2 notches) {
    // One notch with y at -1 moves a vertical view 70 down or a horizontal one 70 to the right.
    const Vec2 distance = alongDirection(Vec2{notches.x - notches.y, -notches.y} * kWheelStep);
    if (!takesTouches() || distance == Vec2{}) return false;
    const Vec2 before = m_scrolled;
    stopScrolling();
    push(distance, false);
    // At its limit the view does not move and so reports the wheel as unused.
    return m_scrolled != before;
}

void ScrollView::onTouchWithin(const Touch&) {
    m_velocity = {};
    m_bEdgeReported = false;
}

void ScrollView::onTouch(TouchPhase phase, const Touch& touch) {
    if (m_direction == Direction::None) return;
    m_bHeld = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    if (phase == TouchPhase::Began) stopScrolling();
    if (phase == TouchPhase::Moved) drag(alongDirection(following(toLocal(touch.location) - toLocal(touch.previous))));
    m_bGliding = !m_bHeld;
}

void ScrollView::drag(Vec2 distance) {
    m_draggedThisFrame += distance;
    // Only the part beyond the edge is resisted. At 95 of a range of 100, a drag of 20 has 5 free
    // and 15 resisted to 6, ending at 106, or at 100 without bounce.
    const Vec2 free = withinRange(m_scrolled + distance) - withinRange(m_scrolled);
    push(free + (distance - free) * kOvershootResistance, m_bBounce);
}

// An edge is reported once, until the area has left it or a new touch begins.
void ScrollView::push(Vec2 distance, bool mayOvershoot) {
    const Vec2 wanted = m_scrolled + distance;
    const Vec2 overshoot = wanted - withinRange(wanted);
    setScrolled(mayOvershoot ? wanted : withinRange(wanted));
    const bool atEdge = overshoot != Vec2{};
    // The new state is stored before the event goes out, so a handler that scrolls finds it up to
    // date.
    if (!std::exchange(m_bEdgeReported, atEdge) && atEdge) emit(edgeBeyond(overshoot));
}

void ScrollView::update(float seconds) {
    placeChildren();
    if (seconds <= 0) return;
    // Gathers all drags since the last frame, so the speed does not depend on how many touch
    // events came.
    const Vec2 dragged = std::exchange(m_draggedThisFrame, {});
    if (m_bHeld) {
        // Moves halfway to the newest speed: from 0, frames at 500 give 250, then 375. A finger
        // that rests before letting go loses its speed the same way.
        m_velocity += (dragged / seconds - m_velocity) * kVelocitySmoothing;
    } else if (m_bGliding) {
        glide(seconds);
    }
}

void ScrollView::glide(float seconds) {
    if (m_velocity != Vec2{}) push(m_velocity * seconds, m_bBounce);
    const Vec2 overshoot = m_scrolled - withinRange(m_scrolled);
    // Exponential decay makes the loss depend on the time passed, not on the number of frames.
    m_velocity = m_velocity * std::exp(-seconds * (overshoot == Vec2{} ? kFriction : kFrictionBeyondEdge));
    if (m_velocity.length() < kRestSpeed) m_velocity = {};

    m_bGliding = m_velocity != Vec2{} || overshoot.length() > kRestDistance;
    // An overshoot of 10 shrinks to about 3 in 0.1 seconds. Once at rest, the area lands exactly
    // on the edge.
    setScrolled(withinRange(m_scrolled) + (m_bGliding ? overshoot * std::exp(-seconds * kSpring) : Vec2{}));
}

}  // namespace engine
