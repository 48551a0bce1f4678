#include "engine/window/Window.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Director.h"
#include "engine/window/DesktopInput.h"
#include "engine/window/WindowPlace.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr auto kFrameInterval = std::chrono::duration_cast<SteadyClock::duration>(Seconds(kFrameSeconds));
/// Waking up is most of what a quiet screen costs. So the full rate holds only after a stir: input, or a change to more
/// of the screen than an ornament takes.
constexpr auto kOrnamentInterval = 2 * kFrameInterval;
constexpr auto kRestingInterval = 3 * kFrameInterval;
constexpr std::chrono::seconds kAlertAfterStir{1};
constexpr float kOrnamentShare = 0.04f;
constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 360;
constexpr SDL_Keycode kFullScreenKey = SDLK_F11;

constexpr std::pair<const char*, const char*> kHints[] = {
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"}, {SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1"},
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},  {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
    {SDL_HINT_RENDER_BATCHING, "1"},
};

/// Mesa's, NVIDIA's and WSL's.
constexpr const char* kGraphicsDevices[] = {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};

/// Without a graphics card OpenGL is emulated, which takes far more time and memory than SDL's own software renderer,
/// and merely asking OpenGL what it runs on loads the emulator. SDL_RENDER_DRIVER overrides this choice. Only X11 can
/// show a window without OpenGL.
void avoidEmulatedOpenGl() {
    using namespace std::string_view_literals;
    if (SDL_GetCurrentVideoDriver() != "x11"sv) return;
    if (std::ranges::none_of(kGraphicsDevices, [](const char* device) { return access(device, F_OK) == 0; })) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    const char* renderer = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (renderer && renderer == "software"sv) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

/// SDL's video, and with it the handlers that turn SIGINT and SIGTERM into a quit event.
class Video {
public:
    Video() {
        for (const auto& [name, value] : kHints) SDL_SetHint(name, value);
        m_bStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~Video() {
        if (m_bStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    /// Without a display SDL falls back on drivers that show nothing. Those count only when asked for by name.
    bool hasDisplay() const {
        if (!m_bStarted) return false;
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
    }

private:
    bool m_bStarted = false;
};

class FrameLoop {
public:
    FrameLoop(SDL_Window& window, SDL_Renderer& renderer)
        : m_window(window), m_renderer(renderer), m_painter(renderer), m_input(window) {
        fitView();
    }

    void run() {
        auto lastFrame = SteadyClock::now();
        auto nextFrame = lastFrame;
        auto lastStir = lastFrame;
        while (!m_director.hasEnded()) {
            std::this_thread::sleep_until(nextFrame);
            const auto now = SteadyClock::now();
            for (SDL_Event event; SDL_PollEvent(&event); lastStir = now) handle(event);
            m_director.step(Seconds(now - std::exchange(lastFrame, now)).count());
            m_input.followFocus();
            const float changed = present();
            if (const Scene* shown = m_director.runningScene(); std::exchange(m_pShownScene, shown) != shown) {
                m_input.dropPressesUntilNow();
            }
            if (changed > kOrnamentShare) lastStir = now;
            const auto quietInterval = changed > 0 ? kOrnamentInterval : kRestingInterval;
            nextFrame = std::max(nextFrame + (now - lastStir < kAlertAfterStir ? kFrameInterval : quietInterval), now);
        }
    }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: m_director.end(); break;
            case SDL_APP_DIDENTERBACKGROUND: m_director.enterBackground(); break;
            case SDL_APP_DIDENTERFOREGROUND: m_director.enterForeground(); break;
            case SDL_RENDER_DEVICE_RESET:
                m_painter.forgetTextures();
                m_director.markDirty();
                break;
            case SDL_WINDOWEVENT:
                fitView();
                m_painter.forgetScreen();
                m_director.markDirty();
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == kFullScreenKey) {
                    if (!event.key.repeat) toggleFullScreen();
                    return;
                }
                break;
            default: break;
        }
        if (m_director.isLooping()) m_input.handle(event);
    }

    /// As desktop games do. The view refits on the window event that follows.
    void toggleFullScreen() {
        const bool full = SDL_GetWindowFlags(&m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (SDL_SetWindowFullscreen(&m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            log("cannot switch full screen {}: {}", full ? "off" : "on", SDL_GetError());
        }
    }

    void fitView() {
        const Size screen = m_painter.screenSize();
        m_director.setScreenSize(static_cast<int>(screen.width), static_cast<int>(screen.height));
    }

    /// Gives the share of the screen that has changed.
    float present() {
        const bool minimised = SDL_GetWindowFlags(&m_window) & SDL_WINDOW_MINIMIZED;
        if (minimised || !m_director.isDirty() || !m_director.isLooping() || m_director.hasEnded()) return 0;
        const Size screen = m_painter.screenSize();
        Canvas canvas(m_director.viewSize(), screen);
        m_director.draw(canvas);
        const auto places = m_painter.paint(canvas.takeMarks(), m_director.screenScale());
        if (places.empty()) return 0;
        if (m_painter.isSoftware()) {
            SDL_UpdateWindowSurfaceRects(&m_window, places.data(), static_cast<int>(places.size()));
        } else {
            SDL_RenderPresent(&m_renderer);
        }
        float pixels = 0;
        for (const SDL_Rect& place : places) pixels += static_cast<float>(place.w * place.h);
        return pixels / (screen.width * screen.height);
    }

    Director& m_director = Director::shared();
    SDL_Window& m_window;
    SDL_Renderer& m_renderer;
    /// The scene that the player has last seen drawn.
    const Scene* m_pShownScene = nullptr;
    Painter m_painter;
    DesktopInput m_input;
};

/// On the screen that the window has opened on, before it is shown, so that it never appears elsewhere first. The
/// least size gives way on a screen smaller than it.
void place(SDL_Window& window, const WindowOptions& options) {
    const int display = std::max(SDL_GetWindowDisplayIndex(&window), 0);
    SDL_Rect bounds{0, 0, kLeastWidth, kLeastHeight};
    if (SDL_GetDisplayBounds(display, &bounds) != 0) log("cannot learn the size of the screen: {}", SDL_GetError());
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = {};
    SDL_Rect where = windowPlaceOn(bounds, usable, kLeastWidth);
    if (options.width > 0 && options.height > 0) {
        const auto centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
        where = {centred, centred, options.width, options.height};
    }
    SDL_SetWindowMinimumSize(&window, std::min(kLeastWidth, where.w), std::min(kLeastHeight, where.h));
    SDL_SetWindowSize(&window, where.w, where.h);
    SDL_SetWindowPosition(&window, where.x, where.y);
    SDL_ShowWindow(&window);
}

}  // namespace

int runInWindow(Application& application, const WindowOptions& options) {
    if (!options.name.empty()) SDL_SetHint(SDL_HINT_APP_NAME, options.name.c_str());
    const Video video;
    if (!video.hasDisplay()) {
        log("cannot open a window: there is no display (is DISPLAY or WAYLAND_DISPLAY set?)");
        return EXIT_FAILURE;
    }
    avoidEmulatedOpenGl();
    const std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kLeastWidth,
                         kLeastHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        SDL_DestroyWindow);
    if (window) place(*window, options);
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(
        window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC) : nullptr, SDL_DestroyRenderer);
    if (!renderer) {
        log("cannot open a window: {}", SDL_GetError());
        return EXIT_FAILURE;
    }

    FrameLoop loop(*window, *renderer);
    if (!Director::shared().launch(application)) {
        log("the application did not launch");
        return EXIT_FAILURE;
    }
    loop.run();
    return EXIT_SUCCESS;
}

}  // namespace engine
