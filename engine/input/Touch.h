#pragma once

#include <functional>

#include "engine/scene/Geometry.h"

namespace engine {

/// The finger, or the mouse with its button down, in world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// What a node does about touches; every part may be left out. Listeners hear only while their node is in the
/// running scene.
struct TouchListener {
    /// Is offered every touch that nobody in front has swallowed, wherever it lands, and says whether it claims it.
    /// Left out, `wouldClaim` decides.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;

    /// Whether a touch at that world point would be claimed, without side effects. Left out, it is `Node::hitTest`.
    std::function<bool(Vec2)> wouldClaim;

    /// Is asked on every move of a touch that only nodes below this one hold. Answering true cancels it for them;
    /// this listener then hears `began` and the move.
    std::function<bool(const Touch&)> steals;

    /// The wheel turned, by notches (y up), over this node or over one below it. True stops it from going further up.
    std::function<bool(Vec2)> wheel;

    /// A claimed touch goes no further.
    bool swallows = true;

    /// 0 is the scene's own order, front first, in which hidden nodes hear nothing. Negative priorities come before
    /// that and positive ones after it, lowest first, shown or not.
    int priority = 0;
};

enum class ListenerId : int {};

}  // namespace engine
