#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Logs and records a look-up that found nothing usable. `kind` is "node", "frame", "file" or "sound".
void reportMissing(std::string_view kind, std::string_view name);

/// Each distinct failed look-up since the last call, as "kind name", in the order of first failure.
std::vector<std::string> takeMissing();

}  // namespace engine
