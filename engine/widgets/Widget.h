#pragma once

#include <functional>
#include <memory>

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A touch that is lifted outside its widget, or that a scroll view takes over, is cancelled.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class WidgetEvent {
    // Check boxes.
    Selected,
    Unselected,
    // Sliders.
    ValueChanged,
    // Scroll views: the player has moved the content against that edge.
    BounceTop,
    BounceBottom,
    BounceLeft,
    BounceRight,
    // List views.
    ItemTouchBegan,
    // Edit boxes.
    EditingEnded,
};

/// A node with a picture that may take touches, anchored at its centre. It is as large as what it shows until it is
/// given a size. It draws all its parts itself, so its children are only those that were added to it. A clone keeps
/// the callbacks, which is why each of them is told its sender.
class Widget : public Node {
public:
    using ClickCallback = std::function<void(Widget&)>;
    using TouchCallback = std::function<void(Widget&, TouchPhase)>;
    using EventCallback = std::function<void(Widget&, WidgetEvent)>;

    Widget();

    /// `image` is a frame of a loaded sheet, else a file. When it is not found nothing changes; "" shows nothing.
    bool setImage(std::string_view image);
    void setFrame(SpriteFrame frame);
    std::string imageName() const override { return m_frame.name; }
    /// Makes the pictures nine-slices.
    void setInsets(const Insets& insets) { change(m_insets, insets); }

    /// As `setSize`, but a side of 0 goes on following what is shown.
    void setFixedSize(Size size);
    Size fixedSize() const { return m_fixedSize; }

    /// A touchable widget swallows the touches on it, unless it is disabled.
    void setTouchEnabled(bool touchable);
    bool isTouchEnabled() const { return m_bTouchEnabled; }
    /// Leaves the look alone: that is `setBright`.
    void setEnabled(bool enabled);
    bool isEnabled() const override { return m_bEnabled; }
    void setBright(bool bright) { change(m_bBright, bright); }
    bool isBright() const { return m_bBright; }
    /// Enabled and bright, or disabled and dimmed.
    void setUsable(bool usable);
    /// For that long a touch that begins on the widget is taken and goes no further, but presses nothing. The look
    /// stays as it is.
    void holdOffTouches(float seconds);
    /// Ends a hold-off before its time.
    void takeTouchesAgain();

    /// Each takes the place of the one before. The first two make the widget touchable.
    void setClickCallback(ClickCallback callback);
    void setTouchCallback(TouchCallback callback);
    void setEventCallback(EventCallback callback) { m_onEvent = std::move(callback); }
    /// The name under which the layout bound the widget's click; empty when it bound none.
    const std::string& callbackName() const { return m_strCallbackName; }
    void setCallbackName(std::string name) { m_strCallbackName = std::move(name); }

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<Widget>(*this); }
    void onCloned(const Node& source) override;
    void onExit() override { m_bPressed = false; }
    void onResized() final;
    void draw(Canvas& canvas) const override;

    /// The size of what is shown.
    virtual Size naturalSize() const { return m_frame.size(); }
    /// Takes the natural size on the sides that are not fixed, and calls `arrange`.
    void fit();
    /// The size, or what is shown, has changed.
    virtual void arrange() {}

    virtual TouchListener makeListener();
    virtual bool covers(Vec2 world) const { return hitTest(world); }
    /// The widget's own answer to a touch, which comes before the callbacks.
    virtual void onTouch(TouchPhase /*phase*/, const Touch& /*touch*/) {}
    /// This widget, or one below it, has taken a touch.
    virtual void onTouchWithin(const Touch& /*touch*/) {}
    void emit(WidgetEvent event);

    bool takesTouches() const { return m_bTouchEnabled && m_bEnabled; }
    bool isPressed() const { return m_bPressed; }
    const SpriteFrame& frame() const { return m_frame; }
    const Insets& insets() const { return m_insets; }
    /// The tint that makes the widget look dimmed when it is not bright.
    Color shade() const;
    /// Draws a frame at its own size.
    static void drawCentred(Canvas& canvas, const SpriteFrame& frame, Vec2 centre);

private:
    bool begin(const Touch& touch);
    void report(TouchPhase phase, const Touch& touch);

    SpriteFrame m_frame;
    Insets m_insets;
    Size m_fixedSize;
    ClickCallback m_onClick;
    TouchCallback m_onTouch;
    EventCallback m_onEvent;
    std::string m_strCallbackName;
    bool m_bTouchEnabled = false;
    bool m_bListening = false;
    bool m_bEnabled = true;
    bool m_bBright = true;
    bool m_bPressed = false;
    bool m_bFitting = false;
    bool m_bHeldOff = false;
    /// The touch under way began while the widget was held off.
    bool m_bTouchIgnored = false;
};

/// `Node::clone` that keeps the type.
template <class T>
std::unique_ptr<T> cloneOf(const T& node) {
    return std::unique_ptr<T>(static_cast<T*>(node.clone().release()));
}

/// Adds a visible clone of `pattern`, which is usually hidden, to `parent`.
template <class T>
T& addClone(Node& parent, const T& pattern) {
    std::unique_ptr<T> clone = cloneOf(pattern);
    clone->setVisible(true);
    return parent.addChild(std::move(clone));
}

}  // namespace engine
