#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

/// Writes one line to the log: liblog on Android, standard error elsewhere. Any thread may call it.
void logLine(std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Hands every line to `sink` instead; an empty sink goes back to the platform's log.
void redirectLog(std::function<void(std::string_view)> sink);

}  // namespace engine
