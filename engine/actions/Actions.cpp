/*
 * Builds actions out of closures: instant() for effects that take no time, tween() for progress up
 * to 1, and sequence(), together() and loop() to combine others. A step gives nothing while it
 * lasts and its unused seconds when it ends; handing these on keeps a chain in time at any frame
 * rate. Elapsed time, positions and rounds live in the mutable closures, so a copy of an action
 * copies its progress too. The combining loops look at `stopped` before each part, so a part that
 * stops the run is the last to act.
 */
#include "engine/actions/Actions.h"

#include <algorithm>

#include "engine/graphics/Sprite.h"

namespace engine {
namespace {

using Leftover = std::optional<double>;

// Each curve leads from 0 to 0 and from 1 to 1. At 0.25, In gives 0.0625, Out 0.4375 and InOut
// about 0.156.
float eased(float progress, Ease ease) {
    switch (ease) {
        case Ease::In: return progress * progress;
        case Ease::Out: return progress * (2 - progress);
        case Ease::InOut: return progress * progress * (3 - 2 * progress);
        case Ease::Linear: break;
    }
    return progress;
}

// Gives back all the seconds it got, so a sequence goes on to its next part in the same frame.
Action instant(std::function<void(Node&)> effect) {
    return Action([apply = std::move(effect)](ActionRun& run, double seconds) -> Leftover {
        apply(run.node);
        return seconds;
    });
}

/// Takes a property from the value that it has when the action starts to `target`.
template <class T>
Action glide(float seconds, T (Node::*get)() const, void (Node::*set)(T), T target, Ease ease) {
    const auto apply = [=, start = std::optional<T>()](Node& node, float progress) mutable {
        // Read at the first step and not when the action is built, so that a move in a sequence
        // begins where the part before it left the node.
        if (!start) start = (node.*get)();
        (node.*set)(progress == 1 ? target : static_cast<T>(*start + (target - *start) * progress));
    };
    return tween(seconds, apply, ease);
}

/// Adds `amount` to a property, on top of whatever else changes it meanwhile.
template <class T>
Action shift(float seconds, T (Node::*get)() const, void (Node::*set)(T), T amount, Ease ease) {
    const auto apply = [=, base = T{}, lastSet = T{}](Node& node, float progress) mutable {
        // Takes in what others changed since the last step. From 100 with an amount of 20, halfway
        // sets 110; if something else then makes it 115, the base becomes 105 and the end is 125.
        // As lastSet begins at zero, the first step makes the base the current value.
        base += (node.*get)() - lastSet;
        lastSet = base + amount * progress;
        (node.*set)(lastSet);
    };
    return tween(seconds, apply, ease);
}

/// No count means for ever.
Action loop(Action action, std::optional<int> rounds) {
    return Action([action, rounds, round = action](ActionRun& run, double seconds) mutable -> Leftover {
        // With a count of zero or less no round runs, and all the seconds are given back.
        while (!run.stopped && (!rounds || *rounds > 0)) {
            const Leftover left = round.advance(run, seconds);
            if (!left) return std::nullopt;
            // The finished round holds spent state, so the next one starts from the untouched
            // copy.
            round = action;
            if (rounds) --*rounds;
            // An endless round that takes no time runs once a frame.
            if (!rounds && *left >= seconds) return std::nullopt;
            // What one round leaves belongs to the next: 0.7 seconds into rounds of 0.5 puts the
            // second round at 0.2.
            seconds = *left;
        }
        return seconds;
    });
}

}  // namespace

Action tween(float seconds, std::function<void(Node&, float)> apply, Ease ease) {
    return Action([=, set = std::move(apply), elapsed = 0.0](ActionRun& run, double step) mutable -> Leftover {
        elapsed += step;
        // A tween of no length is over at its first step, so the division by `seconds` is not
        // reached.
        const bool over = elapsed + kTimeTolerance >= seconds;
        set(run.node, over ? 1 : eased(static_cast<float>(elapsed / seconds), ease));
        if (!over) return std::nullopt;
        // A step of 0.05 from 0.29 into a tween of 0.3 leaves 0.04. An end within the tolerance
        // would leave slightly less than nothing, so the result is held at 0.
        return std::clamp(elapsed - seconds, 0.0, step);
    });
}

Action delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action moveTo(float seconds, Vec2 position, Ease ease) {
    return glide(seconds, &Node::position, &Node::setPosition, position, ease);
}

Action moveBy(float seconds, Vec2 distance, Ease ease) {
    return shift(seconds, &Node::position, &Node::setPosition, distance, ease);
}

Action scaleTo(float seconds, Vec2 scale, Ease ease) {
    return glide<Vec2>(seconds, &Node::scale, &Node::setScale, scale, ease);
}

Action scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, {scale, scale}, ease);
}

Action rotateBy(float seconds, float degrees, Ease ease) {
    return shift(seconds, &Node::rotation, &Node::setRotation, degrees, ease);
}

Action fadeTo(float seconds, std::uint8_t opacity) {
    return glide(seconds, &Node::opacity, &Node::setOpacity, opacity, Ease::Linear);
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action animate(Animation animation) {
    const auto count = static_cast<float>(animation.frames.size());
    // Shared, because loop() copies its action for every round and the copies can use the same
    // list.
    const auto frames = std::make_shared<const std::vector<SpriteFrame>>(std::move(animation.frames));
    return tween(count * animation.secondsPerFrame, [frames, count](Node& node, float progress) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // On a node that is not a Sprite nothing is shown, but the time still passes.
        if (!sprite || frames->empty()) return;
        // With four frames, progress 0.5 gives index 2. Progress 1 would give 4, one past the end,
        // and is held at 3.
        sprite->setFrame((*frames)[std::min(static_cast<std::size_t>(progress * count), frames->size() - 1)]);
    });
}

Action call(std::function<void()> function) {
    return instant([callback = std::move(function)](Node&) {
        // Calling an empty std::function would throw, so an action without one does nothing.
        if (callback) callback();
    });
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant(&Node::removeFromParent);
}

Action sequence(std::vector<Action> actions) {
    return Action([parts = std::move(actions), next = std::size_t{0}](ActionRun& run, double seconds) mutable {
        Leftover left = seconds;
        // One step can finish several parts: 0.5 seconds into a delay of 0.2 and then a call ends
        // both and gives back 0.3. An empty list ends at once.
        while (left && !run.stopped && next < parts.size()) {
            left = parts[next].advance(run, *left);
            if (left) ++next;
        }
        return left;
    });
}

Action together(std::vector<Action> actions) {
    return Action([parts = std::move(actions)](ActionRun& run, double seconds) mutable -> Leftover {
        double unused = seconds;
        for (auto part = parts.begin(); part != parts.end() && !run.stopped;) {
            const Leftover left = part->advance(run, seconds);
            // The parts run side by side on the same seconds, so the longest decides: parts of 0.2
            // and 0.3 in a step of 0.5 leave 0.2 in all. A part that still runs leaves 0.
            unused = std::min(unused, left.value_or(0));
            // Finished parts are erased, so that they neither run again nor count in a later step.
            part = left ? parts.erase(part) : part + 1;
        }
        return parts.empty() ? Leftover(unused) : std::nullopt;
    });
}

Action repeat(Action action, int times) {
    return loop(std::move(action), times);
}

Action repeatForever(Action action) {
    return loop(std::move(action), std::nullopt);
}

Action after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

}  // namespace engine
