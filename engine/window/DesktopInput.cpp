/*
 * Translates SDL events into calls on the director's touches and keyboard, and lends the keyboard
 * SDL's clipboard. `handle` takes one event at a time, while `followFocus` is meant to be called
 * regularly, to bring SDL's text input in line with the focused node. `m_bPressDropped` carries
 * the fate of a press over to its moves and its release. Positions are converted with the window's
 * size at that moment, so they follow a resize.
 */
#include "engine/window/DesktopInput.h"

#include <utility>

#include "engine/scene/Director.h"

namespace engine {
namespace {

struct Binding {
    SDL_Keycode code;
    Key key;
    bool needsControl = false;
};

constexpr Binding kBindings[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},
    {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape}, {SDLK_a, Key::SelectAll, true},
    {SDLK_c, Key::Copy, true},        {SDLK_x, Key::Cut, true},    {SDLK_v, Key::Paste, true},
};

using SdlText = std::unique_ptr<char, void (*)(void*)>;

void pressKey(const SDL_KeyboardEvent& event) {
    const bool control = event.keysym.mod & KMOD_CTRL;
    for (const Binding& binding : kBindings) {
        // A letter without Ctrl matches nothing here; as text it comes through SDL_TEXTINPUT. Ctrl
        // does not stop the keys that do not need it.
        if (binding.code != event.keysym.sym || (binding.needsControl && !control)) continue;
        // Holding Esc must not back out of one screen after the other.
        if (!(event.repeat && binding.key == Key::Escape)) Director::shared().pressKey(binding.key);
    }
}

}  // namespace

DesktopInput::DesktopInput(SDL_Window& window) : m_window(window) {
    Director::shared().keyboard().useClipboard(this);
}

DesktopInput::~DesktopInput() {
    // The keyboard was given a bare pointer to this object, so it is taken back before the object
    // goes.
    Director::shared().keyboard().useClipboard(nullptr);
}

void DesktopInput::handle(const SDL_Event& event) {
    TouchDispatcher& touches = Director::shared().touches();
    Keyboard& keyboard = Director::shared().keyboard();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // If the scene changed at tick 5000, the limit is 5001: a press stamped 5000 is
            // dropped and one stamped 5001 counts.
            m_bPressDropped = !SDL_TICKS_PASSED(event.button.timestamp, m_dwFreshPressesFrom);
            if (!m_bPressDropped) touches.begin(toWorld(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // The mark is cleared along with the release, so that later moves go through again.
            if (!std::exchange(m_bPressDropped, false)) touches.end(toWorld(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Kept even during a dropped press, because the wheel is reported at this place.
            m_pointer = toWorld(event.motion.x, event.motion.y);
            if (!m_bPressDropped) touches.move(m_pointer);
            break;
        case SDL_MOUSEWHEEL: touches.wheel(m_pointer, {event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN: pressKey(event.key); break;
        case SDL_TEXTINPUT: keyboard.type(event.text.text); break;
        case SDL_TEXTEDITING: keyboard.compose(event.edit.text); break;
        // SDL leaves this text for the receiver to free, so such an event must be handled only
        // once. The owner lives until `compose` has returned.
        case SDL_TEXTEDITING_EXT: keyboard.compose(SdlText(event.editExt.text, SDL_free).get()); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) touches.cancel();
            break;
        default: break;
    }
}

void DesktopInput::followFocus() {
    const Keyboard& keyboard = Director::shared().keyboard();
    if (!keyboard.focused()) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    const Rect caret = toWindow().apply(keyboard.caretRect());
    // Stores the new place and compares it with the old one, so SDL is told only when the caret
    // has moved.
    if (std::exchange(m_caretRect, caret) == caret) return;
    const SDL_Rect place{static_cast<int>(caret.x), static_cast<int>(caret.y), static_cast<int>(caret.width),
                         static_cast<int>(caret.height)};
    SDL_SetTextInputRect(&place);
}

std::string DesktopInput::text() const {
    // SDL's buffer is freed on return, after its text has been copied into the result. A null
    // buffer gives an empty text.
    const SdlText content(SDL_GetClipboardText(), SDL_free);
    return content ? content.get() : "";
}

void DesktopInput::setText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

Transform DesktopInput::toWindow() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&m_window, &width, &height);
    const float scale = static_cast<float>(width) / kDesignSize.width;
    // The world's y grows upwards and the window's downwards. At a scale of 2 in a window 720
    // high, the world's (100, 50) lands on (200, 620).
    return {.a = scale, .d = -scale, .ty = static_cast<float>(height)};
}

Vec2 DesktopInput::toWorld(int x, int y) const {
    return toWindow().unapply({static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace engine
