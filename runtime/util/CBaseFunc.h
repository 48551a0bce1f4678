#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Splitting, joining and reading numbers. Texts are bytes, in whatever charset the caller holds them.
class CBaseFunc {
public:
    CBaseFunc() = delete;

    /// The pieces between separators, empty ones included. An empty text or separator gives no pieces.
    static std::vector<std::string> stovs(std::string_view text, std::string_view separator);
    static std::string vstos(std::span<const std::string> pieces, std::string_view separator);

    /// The same for a text that names its own separator in its first character.
    static std::vector<std::string> md_stovs(std::string_view text);
    static std::string md_vstos(std::span<const std::string> pieces, std::string_view separator);

    /// The pieces that are one key and one value joined by ":", in order. Any other piece is left out.
    static std::vector<std::pair<std::string, std::string>> entries(std::string_view text,
                                                                    std::string_view separator = "|");

    /// Replaces in place, never looking into what it has just inserted, and returns the result.
    static std::string replace(std::string& text, std::string_view from, std::string_view to);

    /// Empty, or nothing but spaces.
    static bool isBlackspace(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

    /// The decimal number that the text starts with, after blanks; 0 when there is none. It saturates.
    template <std::signed_integral Number = int>
    static Number ston(std::string_view text) {
        using Limits = std::numeric_limits<Number>;
        return static_cast<Number>(std::clamp<std::int64_t>(leadingNumber(text), Limits::min(), Limits::max()));
    }

    template <std::signed_integral Number = int>
    static std::vector<Number> stovn(std::string_view text, std::string_view separator) {
        std::vector<Number> numbers;
        for (const std::string& piece : stovs(text, separator)) numbers.push_back(ston<Number>(piece));
        return numbers;
    }

private:
    static std::int64_t leadingNumber(std::string_view text);
};
