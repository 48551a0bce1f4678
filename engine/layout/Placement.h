#pragma once

#include <optional>

#include "engine/layout/LayoutElement.h"

namespace engine {

class Node;

/// Keeps a node at its shares of its parent's size. A coordinate or a side that code has set to something else is the
/// code's from then on, so a resize never undoes what a screen has arranged.
class Placement {
public:
    Placement(std::optional<Lengths> at, std::optional<Lengths> size) : m_at(at), m_size(size) {}

    void operator()(Node& node);

private:
    std::optional<Lengths> m_at;
    std::optional<Lengths> m_size;
    std::optional<Size> m_lastRoom;
};

}  // namespace engine
