#pragma once

#include <functional>

namespace fuzz {

/// Runs `work` in a copy of this process, so that nothing it changes is left for the next input, and credits libFuzzer
/// with the code that it covered. This process ends when the copy crashes, or takes too much processor time or memory.
void runIsolated(const std::function<void()>& work);

}  // namespace fuzz
