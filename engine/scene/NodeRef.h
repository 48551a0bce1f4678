#pragma once

#include <memory>

namespace engine {

class Node;

/// A handle that turns null when its node is removed or destroyed. Any thread may copy and drop one; only the
/// engine's thread may make one from a node, or look through it.
template <class T = Node>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(T& node) : m_pLife(node.life()) {}
    NodeRef(T* node) {
        if (node) m_pLife = node->life();
    }

    T* get() const { return m_pLife ? static_cast<T*>(*m_pLife) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return m_pLife && *m_pLife; }
    void reset() { m_pLife.reset(); }

private:
    std::shared_ptr<Node* const> m_pLife;
};

}  // namespace engine
