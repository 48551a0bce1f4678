#pragma once

#include <string_view>

#include "engine/scene/Node.h"

/// Marks the tab button named `selected` as the chosen one among the tab buttons below `layout`. The chosen tab shows
/// its own picture and takes no touch.
void showHelpBtns(std::string_view selected, const engine::Node& layout);
