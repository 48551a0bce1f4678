#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Geometry.h"

/// The vocabulary of actions: `node.run(sequence(delay(1), fadeOut(0.5f), removeSelf()))`. Times are in seconds.
namespace engine {

struct Animation;

enum class Ease { Linear, In, Out, InOut };

/// Calls `apply` every frame with the progress from 0 to 1, and last with exactly 1.
Action tween(float seconds, std::function<void(Node&, float)> apply, Ease ease = Ease::Linear);

Action delay(float seconds);
Action moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
/// Moves of this kind add up when several run at once.
Action moveBy(float seconds, Vec2 distance, Ease ease = Ease::Linear);
Action scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);
Action scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
Action rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);
Action fadeTo(float seconds, std::uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Shows the frames one after the other on a Sprite, and leaves the last one up.
Action animate(Animation animation);

Action call(std::function<void()> function);
Action place(Vec2 position);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> actions);
/// All at once; over when the longest is.
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
Action repeatForever(Action action);

template <std::same_as<Action>... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}

template <std::same_as<Action>... Rest>
Action together(Action first, Rest... rest) {
    return together(std::vector<Action>{std::move(first), std::move(rest)...});
}

/// A delay, then a call.
Action after(float seconds, std::function<void()> function);

}  // namespace engine
