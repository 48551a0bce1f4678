#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/net/BaseSock.h"

namespace drive {

std::uint32_t firstClockReading();

struct Options {
    /// The login server. Without one, the practice server runs in the process.
    std::optional<NetEngine::Endpoint> server;
    /// Whether `server` runs by itself, so that frames must leave it real time to answer.
    bool serverIsLive = true;
    /// Whether every frame waits for its 1/60 s of real time, so that the client's clock keeps pace with the world's.
    /// Otherwise frames wait for a live server only while it is likely to speak.
    bool realTime = false;
    /// The writable folder. Without one, nothing outlasts the run.
    std::string dataFolder;
    std::uint32_t seed = 1;
    /// The clock's first reading. The client takes a tick of 0 for "not set", as no real device is ever that young.
    /// With HALL_CLOCK=wrap in the environment, the readings wrap 20 s after the first.
    std::uint32_t clock = firstClockReading();
    int width = 1280;
    int height = 720;
};

inline constexpr std::string_view kUsage =
    "usage: drive [--server HOST:PORT] [--pace real|server] [--data DIR] [--seed N] [--clock MS] [--size WxH]";

/// Reads a command line without the program's name. Throws Error.
Options parseOptions(std::span<const std::string_view> arguments);

}  // namespace drive
