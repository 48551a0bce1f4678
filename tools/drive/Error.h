#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace drive {

/// A request that could not be understood or carried out. The client is none the worse for it.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    Error(std::string_view subject, std::string_view complaint)
        : Error('"' + std::string(subject) + "\" " + std::string(complaint)) {}
};

/// The whole of `word` as a decimal number of that type.
template <class Number>
Number parseNumber(std::string_view word) {
    Number number{};
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (failure != std::errc{} || end != word.data() + word.size()) throw Error(word, "is not a number in range");
    return number;
}

}  // namespace drive
