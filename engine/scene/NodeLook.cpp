// Where nodes are, and how they get onto the screen.
#include <cmath>
#include <numbers>

#include "engine/graphics/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

void Node::setSize(Size size) {
    if (!change(m_look.size, size)) return;
    // Runs before the children are listed, so those that the hook adds are placed as well. Setting
    // an equal size never gets this far.
    onResized();
    for (Node* child : children()) {
        if (child->m_placement) child->m_placement(*child);
    }
}

void Node::setPlacement(std::function<void(Node&)> placement) {
    m_placement = std::move(placement);
    if (m_placement && m_pParent) m_placement(*this);
}

void Node::setVisible(bool visible) {
    if (visible == m_look.visible) return;
    // redraw does nothing for a node that is not shown, so the node counts as visible during the
    // call. Otherwise hiding it would ask for no frame, and it would stay on the screen.
    m_look.visible = true;
    redraw();
    m_look.visible = visible;
}

bool Node::isShown() const {
    return m_look.visible && (!m_pParent || m_pParent->isShown());
}

std::optional<Rect> Node::clipRect() const {
    if (m_look.clipping) return Rect::of(size());
    return std::nullopt;
}

Transform Node::toParentTransform() const {
    Transform transform{.a = m_look.scale.x, .d = m_look.scale.y};
    if (m_look.rotation != 0) {
        const float radians = m_look.rotation * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        transform = Transform{cosine, -sine, sine, cosine} * transform;
    }
    const Vec2 pivot{m_look.anchor.x * m_look.size.width, m_look.anchor.y * m_look.size.height};
    const Vec2 shift = m_pParent ? m_pParent->m_look.childOffset : Vec2{};
    // Puts the anchor, once scaled and turned, at the position. With size 100 by 50, anchor (0.5,
    // 0.5), scale 2, no rotation or child offset and position (200, 100), the pivot (50, 25)
    // becomes (100, 50), and the origin lands at (100, 50).
    const Vec2 origin = m_look.position + shift - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWorldTransform() const {
    return m_pParent ? m_pParent->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::hitTest(Vec2 world) const {
    if (size().isEmpty() || !Rect::of(size()).contains(toLocal(world))) return false;
    // Each clip is in the coordinates of the node that sets it, so the point is converted anew at
    // every level. The walk starts at this node, whose clip may be smaller than its rectangle.
    for (const Node* node = this; node; node = node->m_pParent) {
        if (const auto clip = node->clipRect(); clip && !clip->contains(node->toLocal(world))) return false;
    }
    return true;
}

void Node::redraw() const {
    if (!m_bRunning) return;
    Director& director = Director::shared();
    // The dirty check comes first because isShown climbs through all ancestors, which is wasted
    // once a frame is due.
    if (!director.isDirty() && isShown()) director.markDirty();
}

void Node::survey(Canvas& canvas) const {
    if (canvas.isSurvey()) render(canvas);
}

void Node::render(Canvas& canvas) const {
    if (!m_look.visible && !canvas.isSurvey()) return;
    const Canvas::Scope scope(canvas, toParentTransform(), m_look.tint, clipRect());
    if (scope.isBlind()) return;
    auto child = m_vChildren.begin();
    // One iterator serves both loops, relying on the z-order sorting: with children at -1, 0 and
    // 3, the first is drawn, then the node, then the other two. It walks the live list, so drawing
    // must not change the tree.
    for (; child != m_vChildren.end() && (*child)->m_iZOrder < 0; ++child) (*child)->render(canvas);
    draw(canvas);
    for (; child != m_vChildren.end(); ++child) (*child)->render(canvas);
}

}  // namespace engine
