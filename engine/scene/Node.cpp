// The tree and the life cycle of nodes.
#include "engine/scene/Node.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/base/Immortal.h"
#include "engine/base/Missing.h"
#include "engine/scene/Agenda.h"
#include "engine/scene/Director.h"

namespace engine {

Node::Node() = default;

// Parent, children, listeners, agenda, life slot and flags keep their defaults, so the copy starts
// detached, paused and with no handles to it.
Node::Node(const Node& other)
    : m_strName(other.m_strName),
      m_iTag(other.m_iTag),
      m_iZOrder(other.m_iZOrder),
      m_look(other.m_look),
      m_placement(other.m_placement) {}

// Handles share the life slot and read null from here on. The children are destroyed after this
// body, as members, and must not climb to a parent that is half gone.
Node::~Node() {
    if (m_pLife) *m_pLife = nullptr;
    for (const auto& child : m_vChildren) child->m_pParent = nullptr;
}

std::shared_ptr<Node* const> Node::life() const {
    // The slot is made for the first handle and shared by all later ones. For a removed node it
    // starts null, so no new handle can bring the node back.
    if (!m_pLife) m_pLife = std::make_shared<Node*>(m_bRemoved ? nullptr : const_cast<Node*>(this));
    return m_pLife;
}

// The placement runs before the node enters, so its hooks find it in place. While this node is
// itself still entering, the new child's finishEntering is left to the walk that will finish the
// whole branch.
void Node::adopt(std::unique_ptr<Node> child) {
    Node& added = *child;
    insert(std::move(child));
    if (m_bRemoved) added.retire();
    if (added.m_placement) added.m_placement(added);
    if (!m_bRunning) return;
    added.enter();
    if (!m_bEntering) added.finishEntering();
}

void Node::insert(std::unique_ptr<Node> child) {
    // Keeps the children sorted by z-order, with a newcomer after its equals: among 0, 0, 5 a new
    // 0 goes to index 2. Drawing relies on this order.
    const auto place = std::ranges::upper_bound(m_vChildren, child->m_iZOrder, {}, &Node::m_iZOrder);
    child->m_pParent = this;
    m_vChildren.insert(place, std::move(child));
    redraw();
}

std::unique_ptr<Node> Node::extract(Node& child) {
    const auto place = std::ranges::find(m_vChildren, &child, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> owned = std::move(*place);
    m_vChildren.erase(place);
    child.m_pParent = nullptr;
    redraw();
    return owned;
}

void Node::removeFromParent() {
    if (m_pParent) exit();
    // The exit hooks may have removed the node themselves.
    if (m_pParent) Director::shared().discard(m_pParent->extract(*this));
}

void Node::removeAllChildren() {
    for (Node* child : children()) {
        // The exit hooks of one child may have moved or removed another, which is then no longer
        // ours to remove.
        if (child->m_pParent == this) child->removeFromParent();
    }
}

void Node::reparent(Node& parent) {
    // Moving a node into itself or its own branch would make a cycle. Under a running parent the
    // node stays running, and the enter call in adopt returns at once; otherwise it exits first,
    // and its hooks may detach it, hence the second look at the parent.
    if (!m_pParent || m_bRemoved || contains(parent)) return;
    if (!parent.m_bRunning) exit();
    if (m_pParent) parent.adopt(m_pParent->extract(*this));
}

void Node::setZOrder(int zOrder) {
    m_iZOrder = zOrder;
    if (Node* parent = m_pParent) parent->insert(parent->extract(*this));
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> nodes;
    nodes.reserve(m_vChildren.size());
    for (const auto& child : m_vChildren) nodes.push_back(child.get());
    return nodes;
}

Node* Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find(m_vChildren, name, &Node::m_strName);
    return found == m_vChildren.end() ? nullptr : found->get();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(m_vChildren, tag, &Node::m_iTag);
    return found == m_vChildren.end() ? nullptr : found->get();
}

bool Node::contains(const Node& node) const {
    return &node == this || (node.m_pParent && contains(*node.m_pParent));
}

// For "a/b", each direct child named "a" is searched for "b" anywhere below it, and a failed
// branch does not end the search. Only then is the whole path tried inside each child, depth
// first.
Node* Node::findIf(std::string_view path, const std::function<bool(const Node&)>& accepts) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : m_vChildren) {
        if (child->m_strName != first) continue;
        if (slash == std::string_view::npos) {
            if (accepts(*child)) return child.get();
        } else if (Node* found = child->findIf(path.substr(slash + 1), accepts)) {
            return found;
        }
    }
    for (const auto& child : m_vChildren) {
        if (child->m_vChildren.empty()) continue;
        if (Node* found = child->findIf(path, accepts)) return found;
    }
    return nullptr;
}

std::unique_ptr<Node>& Node::standInFor(std::string_view path, const std::type_info& type) {
    using StandIns = std::map<std::pair<std::string, std::type_index>, std::unique_ptr<Node>>;
    reportMissing("node", path);
    // The type is part of the key because get casts the entry to it without a check. A new key
    // yields a null entry for get to fill; later calls with the same path and type share that
    // node.
    return immortal<StandIns>()[{std::string(path), type}];
}

std::unique_ptr<Node> Node::copy() const {
    // The copy constructor is protected, out of reach of make_unique; this local type opens it up
    // and adds nothing else.
    struct PlainCopy : Node {
        explicit PlainCopy(const Node& source) : Node(source) {}
    };
    return std::make_unique<PlainCopy>(*this);
}

std::unique_ptr<Node> Node::clone() const {
    std::unique_ptr<Node> twin = copy();
    // Inserted rather than adopted: no placement runs and nothing enters. Each child's onCloned
    // has run before its parent's.
    for (const auto& child : m_vChildren) twin->insert(child->clone());
    twin->onCloned(*this);
    return twin;
}

// Any hook may rearrange the tree, so each walk below goes over a copy of the children and checks as it goes that it
// still applies.

void Node::enter() {
    if (m_bRunning || m_bRemoved) return;
    // The flags and resume come before the hook, so a child added in onEnter enters at once
    // through adopt, and a pause made there holds. The walk then finds such a child already
    // running.
    m_bRunning = m_bEntering = true;
    resume();
    onEnter();
    for (Node* child : children()) {
        if (m_bRunning && child->m_pParent == this) child->enter();
    }
}

void Node::finishEntering() {
    if (!m_bEntering) return;
    // Cleared before the hook, so that a child added from it is finished by adopt. The walk passes
    // over that child, as its own flag is already clear.
    m_bEntering = false;
    onEnterFinished();
    for (Node* child : children()) child->finishEntering();
}

void Node::exit() {
    if (!m_bRunning) return;
    m_bRunning = m_bEntering = false;
    for (Node* child : children()) {
        if (child->m_pParent == this) child->exit();
    }
    onExit();
    // Comes last, so that a resume in onExit cannot leave the node going outside the scene.
    pause();
}

void Node::viewResized() {
    onViewResized();
    for (Node* child : children()) {
        if (!child->m_bRemoved) child->viewResized();
    }
}

void Node::retire() {
    // Final for the whole branch: from now on resume leaves a node paused and enter does nothing.
    m_bRemoved = m_bPaused = true;
    if (m_pLife) *m_pLife = nullptr;
    if (m_pAgenda) m_pAgenda->stopActions(std::nullopt);
    for (const auto& child : m_vChildren) child->retire();
}

ListenerId Node::listen(TouchListener listener) {
    static int listenersMade = 0;
    const ListenerId id{++listenersMade};
    // Ids start at 1 and count across all nodes. Shared ownership lets whoever is calling a
    // listener hold it while unlisten erases the entry.
    m_vListeners.push_back({id, std::make_shared<TouchListener>(std::move(listener))});
    return id;
}

void Node::unlisten(ListenerId id) {
    std::erase_if(m_vListeners, [id](const Listening& entry) { return entry.id == id; });
}

}  // namespace engine
