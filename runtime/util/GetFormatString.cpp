#include "runtime/util/GetFormatString.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "engine/base/Log.h"

std::string formatText(std::string_view format, std::initializer_list<FormatArgument> arguments, std::size_t most) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArgument& argument : arguments) std::visit([&](auto value) { store.push_back(value); }, argument);
    try {
        std::string text = fmt::vsprintf(fmt::string_view(format), fmt::printf_args(store));
        if (text.size() > most) text.resize(most);
        return text;
    } catch (const fmt::format_error& error) {
        engine::log("Cannot format \"{}\": {}", format, error.what());
        return {};
    }
}
