/*
 * Reads typed values from the attributes of one XML element. Most numeric readers share one list
 * parser, which accepts or rejects a value as a whole, and then pick numbers by position. An
 * element only points into the parsed document, which must outlive it and its children.
 */
#include "engine/layout/LayoutElement.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

std::string_view LayoutElement::kind() const {
    return m_pElement->Name();
}

std::vector<LayoutElement> LayoutElement::children() const {
    std::vector<LayoutElement> all;
    for (auto* child = m_pElement->FirstChildElement(); child; child = child->NextSiblingElement()) {
        all.emplace_back(*child);
    }
    return all;
}

std::string LayoutElement::text(const char* name) const {
    const char* value = m_pElement->Attribute(name);
    return value ? value : "";
}

// Any text other than "true" counts as false, even "1"; only an absent or empty value gives
// nothing.
std::optional<bool> LayoutElement::flag(const char* name) const {
    const std::string value = text(name);
    return value.empty() ? std::nullopt : std::optional(value == "true");
}

std::optional<std::vector<float>> LayoutElement::numbers(const char* name, std::size_t count) const {
    const std::string value = text(name);
    std::vector<float> all;
    // Exactly one character is skipped after each number. In "10 20.5" the first parse stops at
    // the space and the step lands on the 2. Two spaces in a row make the next parse fail, and
    // with it the whole value.
    for (const char *next = value.data(), *end = next + value.size(); next < end; ++next) {
        float number = 0;
        const auto [stop, error] = std::from_chars(next, end, number);
        if (error != std::errc{} || !std::isfinite(number)) return std::nullopt;
        all.push_back(number);
        next = stop;
    }
    // Extra numbers are kept, and the readers below ignore them.
    if (all.size() < count) return std::nullopt;
    return all;
}

std::optional<float> LayoutElement::number(const char* name) const {
    const auto all = numbers(name, 1);
    return all ? std::optional(all->front()) : std::nullopt;
}

std::optional<int> LayoutElement::integer(const char* name) const {
    int value = 0;
    return m_pElement->QueryIntAttribute(name, &value) == tinyxml2::XML_SUCCESS ? std::optional(value) : std::nullopt;
}

std::optional<Vec2> LayoutElement::pair(const char* name) const {
    const auto all = numbers(name, 2);
    return all ? std::optional(Vec2{all->at(0), all->at(1)}) : std::nullopt;
}

std::optional<Color> LayoutElement::color(const char* name) const {
    const auto all = numbers(name, 4);
    if (!all) return std::nullopt;
    // Clamped before the cast, since converting an out-of-range float is undefined: 300 becomes
    // 255, -4 becomes 0.
    const auto channel = [&](int index) { return static_cast<std::uint8_t>(std::clamp(all->at(index), 0.0f, 255.0f)); };
    return Color{channel(0), channel(1), channel(2), channel(3)};
}

std::optional<Insets> LayoutElement::insets(const char* name) const {
    const auto all = numbers(name, 4);
    return all ? std::optional(Insets{all->at(0), all->at(1), all->at(2), all->at(3)}) : std::nullopt;
}

// Shares come first, then units: "0.5 1 10 -20" in a parent of 200 by 100 gives 110 and 80.
std::optional<Lengths> LayoutElement::lengths(const char* name) const {
    const auto all = numbers(name, 4);
    return all ? std::optional(Lengths{{all->at(0), all->at(1)}, {all->at(2), all->at(3)}}) : std::nullopt;
}

}  // namespace engine
