#include "engine/base/Missing.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// Nobody collects the record on a phone, so it must not grow for ever.
constexpr std::size_t kMostRecorded = 256;

std::mutex g_missingMutex;
std::vector<std::string> g_vMissing;

}  // namespace

void reportMissing(std::string_view kind, std::string_view name) {
    std::string entry = fmt::format("{} {}", kind, name);
    const std::lock_guard lock(g_missingMutex);
    if (std::find(g_vMissing.begin(), g_vMissing.end(), entry) != g_vMissing.end()) return;
    log("missing {}", entry);
    if (g_vMissing.size() < kMostRecorded) g_vMissing.push_back(std::move(entry));
}

std::vector<std::string> takeMissing() {
    const std::lock_guard lock(g_missingMutex);
    return std::exchange(g_vMissing, {});
}

}  // namespace engine
