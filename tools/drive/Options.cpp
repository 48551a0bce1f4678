/*
 * Turns the command line into an Options value by taking the arguments two at a time, a name and
 * its value. Whatever is not given keeps its default from the struct, and the first bad argument
 * ends the parsing with an Error.
 */
#include "tools/drive/Options.h"

#include <cstdlib>

#include "tools/drive/Error.h"

namespace drive {
namespace {

constexpr std::uint32_t kUsualFirstReading = 1'000'000;
constexpr std::uint32_t kMillisecondsBeforeWrap = 20'000;

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

std::pair<std::string_view, std::string_view> splitPair(std::string_view text, char separator, std::string_view form) {
    const std::size_t at = text.rfind(separator);
    // The last separator counts, so a host may contain colons itself. An empty first half is
    // refused here; an empty second half passes and then fails in parseNumber.
    if (at == 0 || at == std::string_view::npos) throw Error(text, "is not " + std::string(form));
    return {text.substr(0, at), text.substr(at + 1)};
}

int parseSide(std::string_view word) {
    const int pixels = parseNumber<int>(word);
    if (pixels < kSmallestSide || pixels > kLargestSide) throw Error(word, "is no side of a screen");
    return pixels;
}

void apply(Options& options, std::string_view name, std::string_view value) {
    if (name == "--server") {
        const auto [host, port] = splitPair(value, ':', "HOST:PORT");
        options.server = {std::string(host), parseNumber<std::uint16_t>(port)};
    } else if (name == "--pace") {
        if (value != "real" && value != "server") throw Error(value, "is not real or server");
        options.realTime = value == "real";
    } else if (name == "--data") {
        options.dataFolder = value;
    } else if (name == "--seed") {
        options.seed = parseNumber<std::uint32_t>(value);
    } else if (name == "--clock") {
        options.clock = parseNumber<std::uint32_t>(value);
    } else if (name == "--size") {
        const auto [width, height] = splitPair(value, 'x', "WxH");
        options.width = parseSide(width);
        options.height = parseSide(height);
    } else {
        throw Error(name, "is not an option");
    }
}

}  // namespace

std::uint32_t firstClockReading() {
    const char* mode = std::getenv("HALL_CLOCK");
    // Unsigned subtraction from zero gives 4294947296, which is 20,000 ms short of the wrap back
    // to 0.
    return mode && std::string_view(mode) == "wrap" ? std::uint32_t{0} - kMillisecondsBeforeWrap : kUsualFirstReading;
}

Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    // Pairs apply in order, so a repeated option takes its last value. An odd argument is left
    // over and is reported below, after the pairs before it were applied.
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) apply(options, arguments[0], arguments[1]);
    if (!arguments.empty()) throw Error(arguments[0], "is not an option with a value");
    return options;
}

}  // namespace drive
