#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Geometry.h"
#include "engine/scene/NodeRef.h"

namespace engine {

/// The editing keys and shortcuts; everything else arrives as text.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Tab, Escape, SelectAll, Copy, Cut, Paste };

/// What the node that has the keyboard does with it; every part may be left out.
struct KeyListener {
    /// Finished text, in UTF-8.
    std::function<void(std::string_view)> text;
    /// What the input method is still composing; empty when it is done or gives up.
    std::function<void(std::string_view)> composition;
    /// Says whether it used the key. An unused Escape is the application's back key.
    std::function<bool(Key)> key;
    /// The keyboard went elsewhere, or the node was hidden or left the running scene.
    std::function<void()> blurred;
};

/// Where copied text is kept. This one is private to the process; a window puts the desktop's in its place.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string text() const { return m_strText; }
    virtual void setText(const std::string& text) { m_strText = text; }

private:
    std::string m_strText;
};

/// Hands keys and text to the one node that has the focus.
class Keyboard {
public:
    void focus(Node& node, KeyListener listener);
    void blur();
    Node* focused() const { return m_focused.get(); }

    /// Where the input method should show its candidates, in world coordinates.
    void setCaretRect(const Rect& rect) { m_caretRect = rect; }
    const Rect& caretRect() const { return m_caretRect; }

    Clipboard& clipboard() { return m_pClipboard ? *m_pClipboard : m_ownClipboard; }
    void useClipboard(Clipboard* clipboard) { m_pClipboard = clipboard; }

    void type(std::string_view text);
    void compose(std::string_view text);
    /// Whether the focused node used the key.
    bool press(Key key);

private:
    NodeRef<> m_focused;
    KeyListener m_listener;
    Rect m_caretRect;
    Clipboard m_ownClipboard;
    Clipboard* m_pClipboard = nullptr;
};

}  // namespace engine
