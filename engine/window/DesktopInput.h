#pragma once

#include <SDL.h>

#include "engine/input/Keyboard.h"

namespace engine {

/// Turns a window's mouse into the touch, and its keys and input method into the director's keyboard. While it lives,
/// the keyboard's clipboard is the desktop's.
class DesktopInput final : private Clipboard {
public:
    explicit DesktopInput(SDL_Window& window);
    ~DesktopInput() override;

    void handle(const SDL_Event& event);

    /// Switches the input method on while a node has the keyboard, and keeps its candidates at the caret.
    void followFocus();

    /// A new scene is on the screen. A press that the player made before seeing it, while the frame that brought it was
    /// under way, was meant for the scene that went: it is dropped, and so is the rest of its touch.
    void dropPressesUntilNow() { m_dwFreshPressesFrom = SDL_GetTicks() + 1; }

private:
    std::string text() const override;
    void setText(const std::string& text) override;

    /// From the world to the window's own units, which need not be pixels.
    Transform toWindow() const;
    Vec2 toWorld(int x, int y) const;

    SDL_Window& m_window;
    Vec2 m_pointer;
    Rect m_caretRect;
    Uint32 m_dwFreshPressesFrom = 0;
    bool m_bPressDropped = false;
};

}  // namespace engine
