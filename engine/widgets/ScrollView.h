#pragma once

#include "engine/widgets/Panel.h"

namespace engine {

/// A window onto a larger area, in which its children stand. A drag moves the area, even one that begins on a button;
/// let go, it glides on, and springs back from beyond an edge. `setTouchEnabled(false)` leaves scrolling to the code.
class ScrollView : public Panel {
public:
    enum class Direction { None, Vertical, Horizontal };

    ScrollView();

    Direction direction() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }
    void setBounceEnabled(bool bounce) { m_bBounce = bounce; }

    /// Never smaller than the view. When it changes, the distance from the top left corner stays.
    Size innerSize() const;
    void setInnerSize(Size size);

    /// How far the view is from the area's top left corner, rightwards and downwards.
    Vec2 scrolled() const { return m_scrolled; }
    /// The furthest that it can be.
    Vec2 scrollRange() const;
    void scrollTo(Vec2 distance, float seconds = 0);
    void scrollToPercentHorizontal(float percent, float seconds = 0);
    /// Holds the area where it is, even beyond an edge.
    void stopScrolling();

    /// Has each scroll view above `node` show it, at once and by the shortest way.
    static void scrollIntoView(const Node& node);

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<ScrollView>(*this); }
    void onCloned(const Node& source) override;
    void onExit() override;
    void update(float seconds) override;
    void arrange() override;
    TouchListener makeListener() override;
    void onTouch(TouchPhase phase, const Touch& touch) override;
    void onTouchWithin(const Touch& touch) override;

    /// Brings the area up to date with the children, for a view that places them itself.
    virtual void placeChildren() {}

private:
    Vec2 alongDirection(Vec2 distance) const;
    Vec2 withinRange(Vec2 distance) const;
    bool isDrag(const Touch& touch) const;
    bool turnWheel(Vec2 notches);
    void drag(Vec2 distance);
    void glide(float seconds);
    void push(Vec2 distance, bool mayOvershoot);
    void setScrolled(Vec2 distance);

    Direction m_direction = Direction::Vertical;
    Size m_innerSize;
    Vec2 m_scrolled;
    Vec2 m_velocity;
    Vec2 m_draggedThisFrame;
    bool m_bBounce = true;
    bool m_bHeld = false;
    bool m_bGliding = false;
    bool m_bEdgeReported = false;
};

}  // namespace engine
