#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace drive {

/// The text of one JSON value, on one line.
class Json {
public:
    /// Bytes that are not valid UTF-8 are left out.
    static Json string(std::string_view text);
    static Json number(double value);
    static Json boolean(bool value) { return Json(value ? "true" : "false"); }
    static Json object(std::initializer_list<std::pair<std::string_view, Json>> members = {});
    static Json array(const std::vector<Json>& elements);

    static Json array(const auto& items, auto convert) {
        std::vector<Json> elements;
        for (const auto& item : items) elements.push_back(convert(item));
        return array(elements);
    }

    const std::string& text() const { return m_strText; }

private:
    explicit Json(std::string text) : m_strText(std::move(text)) {}

    std::string m_strText;
};

}  // namespace drive
