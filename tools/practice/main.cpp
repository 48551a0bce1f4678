// practice-server --data DIR [--seed N] [--game-host HOST]
//
// Prints its addresses in one line once it is ready, and runs until SIGTERM or SIGINT. The server list names the
// rooms at HOST (127.0.0.1) with their own ports, so that a proxy there can stand in front of them; the line ends with
// where the rooms really are.

#include <fmt/core.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <ctime>

#include "engine/base/Files.h"
#include "tools/practice/PracticeServer.h"

namespace {

using practice::PracticeServer;

constexpr int kLongestSleepMs = 1000;
constexpr int kUsageError = 2;

volatile std::sig_atomic_t g_bStopAsked = 0;

std::int64_t localTime() {
    const std::time_t now = std::time(nullptr);
    return now + std::localtime(&now)->tm_gmtoff;
}

bool parseSeed(std::string_view text, std::uint32_t& seed) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return error == std::errc{} && end == text.data() + text.size();
}

std::optional<PracticeServer::Options> parseOptions(const std::vector<std::string_view>& arguments) {
    PracticeServer::Options options{.seed = std::random_device()(), .startTime = localTime()};
    if (arguments.size() % 2 != 0) return std::nullopt;
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        if (arguments[index] == "--data") {
            options.dataFolder = arguments[index + 1];
        } else if (arguments[index] == "--game-host") {
            options.gameHost = arguments[index + 1];
        } else if (arguments[index] != "--seed" || !parseSeed(arguments[index + 1], options.seed)) {
            return std::nullopt;
        }
    }
    if (options.dataFolder.empty()) return std::nullopt;
    return options;
}

void serve(const PracticeServer::Options& options) {
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { g_bStopAsked = 1; });
    engine::Files::shared().configure(engine::packageBesideProgram(), options.dataFolder);

    PracticeServer server(options);
    std::string games;
    for (const std::uint16_t port : server.roomPorts()) {
        games += fmt::format("{}{}:{}", games.empty() ? "" : ",", practice::kLoopbackHost, port);
    }
    fmt::print("login={}:{} http={} games={}\n", practice::kLoopbackHost, server.loginPort(), server.webAddress(),
               games);
    std::fflush(stdout);
    while (!g_bStopAsked) server.poll(kLongestSleepMs);
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parseOptions({argv + 1, argv + argc});
    if (!options) {
        fmt::print(stderr, "usage: practice-server --data DIR [--seed N] [--game-host HOST]\n");
        return kUsageError;
    }
    try {
        serve(*options);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "practice-server: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
