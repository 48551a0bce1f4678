#pragma once

#include <memory>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/NodeRef.h"

namespace engine {

/// Hands the one touch, and the wheel, to the listeners of the running scene. Points are in world coordinates. A touch
/// acts only on what it began on: when the scene changes, when the node that took it is hidden, or when something that
/// takes touches comes to lie over it, the touch is cancelled and the rest of it goes nowhere.
class TouchDispatcher {
public:
    void begin(Vec2 point);
    void move(Vec2 point);
    void end(Vec2 point);
    void cancel();
    void tap(Vec2 point);
    void wheel(Vec2 point, Vec2 notches);

    /// The node that would swallow a touch there, if any.
    Node* targetAt(Vec2 point) const;

    /// A listener and its node, either of which may go away while a touch is handled.
    struct Receiver {
        NodeRef<> node;
        std::weak_ptr<const TouchListener> listener;
    };

private:
    void offerToAncestors();
    bool isAstray() const;
    void release(std::function<void(const Touch&)> TouchListener::*handler);

    Touch m_touch;
    std::vector<Receiver> m_vHolders;
};

}  // namespace engine
