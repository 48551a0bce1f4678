/*
 * Sends each line to the sink, or without one to the platform's log, holding a mutex so that lines
 * do not mix.
 */
#include "engine/base/Log.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex g_logMutex;
std::function<void(std::string_view)> g_logSink;

}  // namespace

void logLine(std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    const std::lock_guard lock(g_logMutex);
    // The sink runs with the mutex held, so it must not log or call redirectLog itself.
    if (g_logSink) return g_logSink(line);
#ifdef __ANDROID__
    __android_log_print(ANDROID_LOG_DEBUG, "debug", "%.*s", static_cast<int>(line.size()), line.data());
#else
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
#endif
}

void redirectLog(std::function<void(std::string_view)> sink) {
    const std::lock_guard lock(g_logMutex);
    g_logSink = std::move(sink);
}

}  // namespace engine
