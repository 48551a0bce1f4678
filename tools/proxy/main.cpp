// proxy --via HOST [shape and faults] TARGET...
//
// Prints where it listens in one line once it is ready, reads commands from standard input, and runs until SIGTERM or
// SIGINT, also after the end of input. What befalls each connection goes to standard error.

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "tools/proxy/Options.h"

namespace {

using proxy::Cut;
using proxy::Proxy;

constexpr int kUsageError = 2;

void listen(const Proxy::Options& options) {
    Proxy proxy(options);
    std::string ports;
    for (std::size_t route = 0; route < options.routes.size(); ++route) {
        ports += fmt::format("{}{}:{}", route == 0 ? "" : ",", options.routes[route].listen.host, proxy.port(route));
    }
    fmt::print("proxy={}\n", ports);
    std::fflush(stdout);

    for (std::string command; std::getline(std::cin, command);) {
        if (command == "reset") {
            proxy.cut(Cut::kReset);
        } else if (command == "close") {
            proxy.cut(Cut::kClose);
        } else if (command == "mute") {
            proxy.cut(Cut::kMute);
        } else if (command == "count") {
            for (std::size_t route = 0; route < options.routes.size(); ++route) {
                fmt::print("{}:{} {}\n", options.routes[route].listen.host, proxy.port(route),
                           proxy.connections(route));
            }
            fmt::print("open {}\n", proxy.openConnections());
            std::fflush(stdout);
        } else if (!command.empty()) {
            fmt::print(stderr, "proxy: {} is not a command (reset, close, mute, count)\n", command);
        }
    }
    for (;;) ::pause();
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (std::ranges::count(arguments, "--help") > 0) {
        fmt::print("{}\n", proxy::kUsage);
        return EXIT_SUCCESS;
    }
    Proxy::Options options;
    try {
        options = proxy::parseOptions(arguments);
    } catch (const proxy::UsageError& error) {
        fmt::print(stderr, "proxy: {}\n{}\n", error.what(), proxy::kUsage);
        return kUsageError;
    }
    options.log = [](const std::string& line) { fmt::print(stderr, "proxy: {}\n", line); };
    try {
        listen(options);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "proxy: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
