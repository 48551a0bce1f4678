#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

#include "tools/proxy/Proxy.h"

namespace proxy {

inline constexpr std::string_view kUsage =
    "usage: proxy --via HOST [--seed N] [--delay MS[-MS]] [--segment N[-M]] [--gap MS] [--stall-every MS[-MS]]\n"
    "             [--stall MS[-MS]] [--mute-after MS] [--reset-after MS] [--close-after MS] TARGET...\n"
    "  Each TARGET is HOST:PORT, and several may be joined by commas: the proxy listens at the same port on the\n"
    "  address that --via names, and passes each connection on to the target. --delay, --segment, --gap,\n"
    "  --stall-every and --stall shape both directions; as --up-... (client to server) or --down-... one only.\n"
    "  Commands on standard input, for every open connection: reset, close, mute; and count.";

/// A command line that cannot be read.
struct UsageError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

/// Reads a command line without the program's name. Throws UsageError.
Proxy::Options parseOptions(std::span<const std::string_view> arguments);

}  // namespace proxy
