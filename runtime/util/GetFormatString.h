#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

using FormatArgument = std::variant<int, unsigned, long, unsigned long, long long, double, std::string_view>;

/// Formats like printf, but by the arguments' own types, so "%ld" with a 32-bit value and "%s" with a `std::string`
/// are safe. The result is cut to `most` bytes; a format that does not fit its arguments gives "".
std::string formatText(std::string_view format, std::initializer_list<FormatArgument> arguments, std::size_t most);

template <class... Args>
std::string GetFormatString(std::string_view format, const Args&... arguments) {
    constexpr std::size_t kLongest = 2047;
    return formatText(format, {FormatArgument(arguments)...}, kLongest);
}
