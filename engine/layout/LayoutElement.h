#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

/// A place or a size that is partly a share of the parent's size.
struct Lengths {
    Vec2 share;
    Vec2 units;

    Vec2 within(Size parent) const { return Vec2{share.x * parent.width, share.y * parent.height} + units; }
};

/// An element of a compiled layout. Its values are words, or numbers with spaces between them; a value that is absent
/// or does not read gives nothing.
class LayoutElement {
public:
    explicit LayoutElement(const tinyxml2::XMLElement& element) : m_pElement(&element) {}

    std::string_view kind() const;
    std::vector<LayoutElement> children() const;

    /// Empty when absent.
    std::string text(const char* name) const;
    std::optional<bool> flag(const char* name) const;
    std::optional<float> number(const char* name) const;
    std::optional<int> integer(const char* name) const;
    std::optional<Vec2> pair(const char* name) const;
    std::optional<Color> color(const char* name) const;
    std::optional<Insets> insets(const char* name) const;
    std::optional<Lengths> lengths(const char* name) const;
    /// At least `count` numbers.
    std::optional<std::vector<float>> numbers(const char* name, std::size_t count) const;

private:
    const tinyxml2::XMLElement* m_pElement;
};

}  // namespace engine
