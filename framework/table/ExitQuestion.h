#pragma once

#include <optional>

#include "engine/scene/Node.h"

/// Asks whether the player really means to leave a running hand. Without a `penalty` the layout's own wording stands.
void showExitQuestion(const engine::Node& table, bool offline, std::optional<int> penalty);
void hideExitQuestion(const engine::Node& table);
