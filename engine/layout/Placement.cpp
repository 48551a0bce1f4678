/*
 * Gives a node the position and size that its lengths yield in its parent, and adjusts them when
 * the parent's size has changed. The first call applies the lengths outright; later calls move
 * only values that still match the previous room, which is the one thing remembered between calls.
 */
#include "engine/layout/Placement.h"

#include <cmath>

#include "engine/graphics/Sprite.h"
#include "engine/widgets/ListView.h"

namespace engine {
namespace {

constexpr float kUnmoved = 0.01f;

// Children of a scroll view are measured against its inner size, but those of a list, although it
// is a scroll view too, against its outer size.
Size roomIn(const Node& parent) {
    const auto* scrollView = dynamic_cast<const ScrollView*>(&parent);
    return scrollView && !dynamic_cast<const ListView*>(&parent) ? scrollView->innerSize() : parent.size();
}

// Decides for each axis by itself. With half the height as the length and a room growing from 720
// to 960, a y of 360 moves to 480, while a y of 400 stays. The tolerance absorbs rounding.
Vec2 follow(Vec2 current, Vec2 before, Vec2 now) {
    return {std::abs(current.x - before.x) < kUnmoved ? now.x : current.x,
            std::abs(current.y - before.y) < kUnmoved ? now.y : current.y};
}

Vec2 givenSides(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    const Size size = widget ? widget->fixedSize() : node.size();
    return {size.width, size.height};
}

void giveSides(Node& node, Vec2 sides) {
    const Size size{sides.x, sides.y};
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        widget->setFixedSize(size);
    } else if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        sprite->setFixedSize(size);
    } else {
        node.setSize(size);
    }
}

}  // namespace

void Placement::operator()(Node& node) {
    // The node must have a parent when this is called.
    const Size room = roomIn(*node.parent());
    if (room == m_lastRoom) return;
    const auto resolve = [&](const Lengths& lengths, Vec2 current) {
        return m_lastRoom ? follow(current, lengths.within(*m_lastRoom), lengths.within(room)) : lengths.within(room);
    };
    if (m_at) node.setPosition(resolve(*m_at, node.position()));
    // A size without shares is the same in any room, so it is given only the first time.
    if (m_size && (!m_lastRoom || m_size->share != Vec2{})) giveSides(node, resolve(*m_size, givenSides(node)));
    m_lastRoom = room;
}

}  // namespace engine
