#include "engine/input/Keyboard.h"

#include <utility>

#include "engine/scene/Node.h"

namespace engine {

// Each handler is called on a copy, since it may move the focus and so replace itself.

void Keyboard::focus(Node& node, KeyListener listener) {
    if (focused() != &node) blur();
    m_focused = node;
    m_listener = std::move(listener);
}

void Keyboard::blur() {
    const KeyListener listener = std::exchange(m_listener, {});
    if (std::exchange(m_focused, {}) && listener.blurred) listener.blurred();
}

void Keyboard::type(std::string_view text) {
    if (const auto handler = m_listener.text; m_focused && handler) handler(text);
}

void Keyboard::compose(std::string_view text) {
    if (const auto handler = m_listener.composition; m_focused && handler) handler(text);
}

bool Keyboard::press(Key key) {
    const auto handler = m_listener.key;
    return m_focused && handler && handler(key);
}

}  // namespace engine
