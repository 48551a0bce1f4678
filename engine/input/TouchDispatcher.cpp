/*
 * Decides which listeners hear the touch and the wheel. Lists of receivers are built afresh from
 * the node tree, in the order in which they are asked, and those that claim a new touch are kept
 * as its holders for the moves and the end. Receivers do not keep their listeners alive, so each
 * is checked again just before its call: an earlier handler may have removed it. A move or an end
 * first checks whether the touch has lost its place, and cancels it if so.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Director.h"

namespace engine {

using Receiver = TouchDispatcher::Receiver;
using Receivers = std::vector<Receiver>;

/// Lists listeners in the order in which they are asked.
struct ListenerWalk {
    static Receivers ofScene() {
        Receivers found;
        if (Scene* scene = Director::shared().runningScene()) frontToBack(*scene, true, found);
        // The sort is stable, so listeners of equal priority stay front to back. No handler has
        // run since they were collected, so each lock still succeeds.
        std::ranges::stable_sort(found, {}, [](const Receiver& entry) { return entry.listener.lock()->priority; });
        return found;
    }

    static Receivers upwardsFrom(Node* node) {
        Receivers found;
        for (; node; node = node->m_pParent) addOwn(*node, true, found);
        return found;
    }

private:
    // Relies on children being in ascending z order. Children at -1, 0 and 2 are visited as 2, 0,
    // the node itself, then -1.
    static void frontToBack(Node& node, bool shown, Receivers& found) {
        shown = shown && node.isVisible();
        auto child = node.m_vChildren.rbegin();
        const auto last = node.m_vChildren.rend();
        for (; child != last && (*child)->zOrder() >= 0; ++child) frontToBack(**child, shown, found);
        addOwn(node, shown, found);
        for (; child != last; ++child) frontToBack(**child, shown, found);
    }

    static void addOwn(Node& node, bool shown, Receivers& found) {
        for (const auto& entry : node.m_vListeners) {
            // Under a hidden node, only listeners with a priority other than 0 are listed.
            if (shown || entry.listener->priority != 0) found.push_back({node, entry.listener});
        }
    }
};

namespace {

/// The listener, kept alive for a call, if it is still registered on a node of the running scene.
std::shared_ptr<const TouchListener> reach(const Receiver& receiver) {
    return receiver.node && receiver.node->isRunning() ? receiver.listener.lock() : nullptr;
}

bool wouldClaim(const Node& node, const TouchListener& listener, Vec2 point) {
    return listener.wouldClaim ? listener.wouldClaim(point) : node.hitTest(point);
}

// The touch is taken by value, so a handler that starts another touch does not change what the
// remaining receivers hear.
void tell(const Receivers& receivers, std::function<void(const Touch&)> TouchListener::*handler, Touch touch) {
    for (const Receiver& receiver : receivers) {
        if (const auto listener = reach(receiver); listener && (*listener).*handler) ((*listener).*handler)(touch);
    }
}

}  // namespace

void TouchDispatcher::begin(Vec2 point) {
    // A touch that is still held is cancelled first, so its holders are not left without an
    // ending.
    cancel();
    m_touch = {point, point, point};
    for (const Receiver& receiver : ListenerWalk::ofScene()) {
        const auto listener = reach(receiver);
        if (!listener) continue;
        if (!(listener->began ? listener->began(m_touch) : wouldClaim(*receiver.node, *listener, point))) continue;
        m_vHolders.push_back(receiver);
        // Asking stops at the first listener that swallows, so only the last holder can be a
        // swallowing one. The code below relies on this when it looks at back().
        if (listener->swallows) return;
    }
}

void TouchDispatcher::move(Vec2 point) {
    if (m_vHolders.empty() || point == m_touch.location) return;
    m_touch.previous = std::exchange(m_touch.location, point);
    if (isAstray()) return cancel();
    offerToAncestors();
    // Works on a copy, because a handler may cancel the touch and so empty the list of holders.
    tell(Receivers(m_vHolders), &TouchListener::moved, m_touch);
}

void TouchDispatcher::offerToAncestors() {
    // If the holder's node has gone, the walk starts from null and finds nobody.
    const Node* holder = m_vHolders.back().node.get();
    for (const Receiver& thief : ListenerWalk::upwardsFrom(holder ? holder->parent() : nullptr)) {
        const auto listener = reach(thief);
        if (!listener || !listener->steals || !listener->steals(m_touch)) continue;
        // The old holders hear the cancellation before the thief hears `began`, whose answer is
        // ignored here. The thief may vanish during the cancellation, hence the second reach().
        release(&TouchListener::cancelled);
        if (reach(thief) && listener->began) listener->began(m_touch);
        m_vHolders = {thief};
        return;
    }
}

void TouchDispatcher::end(Vec2 point) {
    m_touch.previous = std::exchange(m_touch.location, point);
    if (isAstray()) return cancel();
    release(&TouchListener::ended);
}

// The node that took the touch has lost it when it is hidden, or when a node in front of it, which is not one of its
// own, would now take a touch where this one began: a dialog has opened or closed since.
bool TouchDispatcher::isAstray() const {
    if (m_vHolders.empty()) return false;
    const Receiver& holder = m_vHolders.back();
    const auto held = reach(holder);
    if (!held || !held->swallows) return false;
    if (held->priority == 0 && !holder.node->isShown()) return true;
    for (const Receiver& receiver : ListenerWalk::ofScene()) {
        const auto listener = reach(receiver);
        if (!listener) continue;
        // Receivers come front first, so whatever follows the holder lies behind it and cannot
        // take the touch away.
        if (listener == held) return false;
        if (listener->swallows && !holder.node->contains(*receiver.node) &&
            wouldClaim(*receiver.node, *listener, m_touch.start)) {
            return true;
        }
    }
    return false;
}

void TouchDispatcher::cancel() {
    release(&TouchListener::cancelled);
}

void TouchDispatcher::release(std::function<void(const Touch&)> TouchListener::*handler) {
    // The holders are emptied before any handler runs, so a handler that calls cancel() or begin()
    // does not release them twice.
    tell(std::exchange(m_vHolders, {}), handler, m_touch);
}

void TouchDispatcher::tap(Vec2 point) {
    begin(point);
    end(point);
}

void TouchDispatcher::wheel(Vec2 point, Vec2 notches) {
    // With nothing under the point the target is null, the walk is empty and the wheel is ignored.
    for (const Receiver& receiver : ListenerWalk::upwardsFrom(targetAt(point))) {
        if (const auto listener = reach(receiver); listener && listener->wheel && listener->wheel(notches)) return;
    }
}

Node* TouchDispatcher::targetAt(Vec2 point) const {
    for (const Receiver& receiver : ListenerWalk::ofScene()) {
        const auto listener = reach(receiver);
        if (listener && listener->swallows && wouldClaim(*receiver.node, *listener, point)) return receiver.node.get();
    }
    return nullptr;
}

}  // namespace engine
