#include "tools/proxy/Options.h"

#include <charconv>
#include <string>

namespace proxy {
namespace {

template <class Number>
Number parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw UsageError(std::string(text) + " is not a number");
    }
    return number;
}

/// "N" or "N-M".
template <class Value>
Span<Value> parseSpan(std::string_view text) {
    const auto read = [](std::string_view part) {
        if constexpr (std::is_same_v<Value, Milliseconds>) {
            return Milliseconds(parseNumber<Milliseconds::rep>(part));
        } else {
            return parseNumber<Value>(part);
        }
    };
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return {read(text)};
    const Span<Value> span{read(text.substr(0, dash)), read(text.substr(dash + 1))};
    if (span.most < span.least) throw UsageError(std::string(text) + " runs backwards");
    return span;
}

Endpoint parseEndpoint(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon == 0 || colon == std::string_view::npos) throw UsageError(std::string(text) + " is not HOST:PORT");
    return {std::string(text.substr(0, colon)), parseNumber<std::uint16_t>(text.substr(colon + 1))};
}

/// Sets a part of a flow; false when the name is none.
bool applyToFlow(Flow& flow, std::string_view name, std::string_view value) {
    if (name == "delay") {
        flow.delay = parseSpan<Milliseconds>(value);
    } else if (name == "segment") {
        flow.segment = parseSpan<std::size_t>(value);
    } else if (name == "gap") {
        flow.gap = Milliseconds(parseNumber<Milliseconds::rep>(value));
    } else if (name == "stall-every") {
        flow.stallEvery = parseSpan<Milliseconds>(value);
    } else if (name == "stall") {
        flow.stall = parseSpan<Milliseconds>(value);
    } else {
        return false;
    }
    return true;
}

bool applyToShape(Shape& shape, std::string_view name, std::string_view value) {
    if (name.starts_with("up-")) return applyToFlow(shape.up, name.substr(3), value);
    if (name.starts_with("down-")) return applyToFlow(shape.down, name.substr(5), value);
    return applyToFlow(shape.up, name, value) && applyToFlow(shape.down, name, value);
}

std::optional<Cut> faultNamed(std::string_view name) {
    if (name == "mute-after") return Cut::kMute;
    if (name == "reset-after") return Cut::kReset;
    if (name == "close-after") return Cut::kClose;
    return std::nullopt;
}

}  // namespace

Proxy::Options parseOptions(std::span<const std::string_view> arguments) {
    Proxy::Options options;
    std::string via;
    std::vector<Endpoint> targets;
    while (!arguments.empty()) {
        const std::string_view word = arguments[0];
        if (!word.starts_with("--")) {
            for (std::string_view rest = word; !rest.empty();) {
                const std::size_t comma = std::min(rest.find(','), rest.size());
                targets.push_back(parseEndpoint(rest.substr(0, comma)));
                rest.remove_prefix(std::min(comma + 1, rest.size()));
            }
            arguments = arguments.subspan(1);
            continue;
        }
        if (arguments.size() < 2) throw UsageError(std::string(word) + " needs a value");
        const std::string_view name = word.substr(2);
        const std::string_view value = arguments[1];
        arguments = arguments.subspan(2);
        if (name == "via") {
            via = value;
        } else if (name == "seed") {
            options.seed = parseNumber<std::uint32_t>(value);
        } else if (const auto cut = faultNamed(name)) {
            options.faults.push_back({*cut, Milliseconds(parseNumber<Milliseconds::rep>(value))});
        } else if (!applyToShape(options.shape, name, value)) {
            throw UsageError(std::string(word) + " is not an option");
        }
    }
    if (via.empty()) throw UsageError("--via is missing");
    if (targets.empty()) throw UsageError("no target is given");
    for (const Endpoint& target : targets) options.routes.push_back({{via, target.port}, target});
    return options;
}

}  // namespace proxy
