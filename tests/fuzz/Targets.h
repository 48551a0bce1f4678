#pragma once

#include <functional>
#include <string_view>

namespace fuzz {

/// Tries one input, from a clean state, and ends the process when it finds a fault.
using Target = std::function<void(std::string_view input)>;

Target makeFramesTarget();
Target makeRulesTarget();
Target makeSheetsTarget();
Target makeLobbyTarget();
Target makeTableTarget(int kind);

/// For what must hold whatever the input.
void require(bool holds, const char* claim);

}  // namespace fuzz
