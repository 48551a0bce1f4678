/*
 * Splits, joins and converts text, with `stovs` and `vstos` as the base on which the other
 * splitting and joining methods rest.
 */
#include "runtime/util/CBaseFunc.h"

#include <cstdlib>

std::vector<std::string> CBaseFunc::stovs(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty() || separator.empty()) return pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator is a piece even when empty: "a|b|" gives "a", "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string CBaseFunc::vstos(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Comparing addresses finds the first piece even if it is empty, which a test for empty
        // `text` would not.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::vector<std::string> CBaseFunc::md_stovs(std::string_view text) {
    if (text.empty()) return {};
    return stovs(text.substr(1), text.substr(0, 1));
}

std::string CBaseFunc::md_vstos(std::span<const std::string> pieces, std::string_view separator) {
    return std::string(separator) + vstos(pieces, separator);
}

std::vector<std::pair<std::string, std::string>> CBaseFunc::entries(std::string_view text, std::string_view separator) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const std::string& piece : stovs(text, separator)) {
        std::vector<std::string> parts = stovs(piece, ":");
        // "a:" passes with an empty value, while "a" and "a:b:c" do not.
        if (parts.size() == 2) found.emplace_back(std::move(parts[0]), std::move(parts[1]));
    }
    return found;
}

std::string CBaseFunc::replace(std::string& text, std::string_view from, std::string_view to) {
    if (!from.empty()) text = vstos(stovs(text, from), to);
    return text;
}

std::int64_t CBaseFunc::leadingNumber(std::string_view text) {
    constexpr int kDecimal = 10;
    // The copy supplies the terminating zero that `strtoll` needs and a `string_view` may lack.
    return std::strtoll(std::string(text).c_str(), nullptr, kDecimal);
}
