#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

/// Notes what reaches it of the events that it sends to its own window, then interrupts the process.
struct Probe : Application {
    bool onLaunch() override {
        auto scene = std::make_unique<Scene>();
        scene->listen({.ended = [this](const Touch& touch) {
            heard.push_back("tap " + std::to_string(int(touch.location.x)) + " " +
                            std::to_string(int(touch.location.y)));
        }});
        scene->run(sequence(delay(0.05f), call(sendEvents), delay(0.05f), call([] { std::raise(SIGINT); })));
        Director::shared().replaceScene(std::move(scene));
        return true;
    }
    void onBackKey() override { heard.emplace_back("back"); }
    void onBackground() override { heard.emplace_back("background"); }

    static void sendEvents() {
        SDL_Event events[] = {
            {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
            {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 50}},
            {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 100, .y = 50}},
            {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
            {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}},
        };
        for (SDL_Event& event : events) SDL_PushEvent(&event);
    }

    std::vector<std::string> heard;
};

TEST(Window, TheMouseIsATouchEscIsBackAndAnInterruptEndsCleanly) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::signal(SIGINT, SIG_DFL);
    Probe probe;
    EXPECT_EQ(runInWindow(probe, {"test", 640, 400}), 0);
    EXPECT_THAT(probe.heard, testing::ElementsAre("tap 200 700", "back"));
    EXPECT_EQ(Director::shared().runningScene(), nullptr);
}

/// Presses F11 twice, and notes after each whether the window fills the screen, and the shape of the view when it does.
/// SDL's dummy driver leaves a window that comes back from the full screen at the screen's size, as no desktop does:
/// the window that the player gets back is seen on a real one, in tests/host.
struct FullScreenProbe : Application {
    bool onLaunch() override {
        auto scene = std::make_unique<Scene>();
        const auto press = [] {
            SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F11}}};
            SDL_PushEvent(&event);
        };
        const auto note = [this] {
            const Size view = Director::shared().viewSize();
            const bool full = SDL_GetWindowFlags(SDL_GetWindowFromID(kOnlyWindow)) & SDL_WINDOW_FULLSCREEN;
            seen.push_back(full ? "full " + std::to_string(int(view.width)) + "x" + std::to_string(int(view.height))
                                : "window");
        };
        scene->run(sequence(call(press), delay(0.1f), call(note), call(press), delay(0.1f), call(note),
                            call([] { std::raise(SIGINT); })));
        Director::shared().replaceScene(std::move(scene));
        return true;
    }

    static constexpr Uint32 kOnlyWindow = 1;
    std::vector<std::string> seen;
};

TEST(Window, F11TogglesFullScreenAndTheViewFollows) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::signal(SIGINT, SIG_DFL);
    FullScreenProbe probe;
    EXPECT_EQ(runInWindow(probe, {"test", 640, 400}), 0);
    // The screen of SDL's dummy driver is 1024 x 768.
    EXPECT_THAT(probe.seen, testing::ElementsAre("full 1280x960", "window"));
}

void pushClick(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
        SDL_PushEvent(&event);
    }
}

/// A scene in which a click anywhere leads on to the next one, which notes the clicks that reach it.
struct SceneChangeProbe : Application {
    /// Clicks again while it is being built, as a double click does when the frame that changes scenes is slow.
    struct Next : Scene {
        explicit Next(SceneChangeProbe& probe) : m_probe(probe) {}
        void onEnter() override { pushClick(300, 100); }
        SceneChangeProbe& m_probe;
    };

    bool onLaunch() override {
        auto first = std::make_unique<Scene>();
        first->listen({.ended = [this](const Touch&) {
            heard.emplace_back("left");
            auto next = std::make_unique<Next>(*this);
            next->listen({.ended = [this](const Touch&) { heard.emplace_back("next"); }});
            next->run(sequence(delay(0.1f), call([] { pushClick(300, 100); }), delay(0.1f),
                               call([] { std::raise(SIGINT); })));
            Director::shared().replaceScene(std::move(next));
        }});
        first->run(sequence(delay(0.05f), call([] { pushClick(300, 100); })));
        Director::shared().replaceScene(std::move(first));
        return true;
    }

    std::vector<std::string> heard;
};

TEST(Window, AClickMadeBeforeTheNextSceneWasShownDoesNotReachIt) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::signal(SIGINT, SIG_DFL);
    SceneChangeProbe probe;
    EXPECT_EQ(runInWindow(probe, {"test", 640, 400}), 0);
    EXPECT_THAT(probe.heard, testing::ElementsAre("left", "next"));
}

TEST(Window, WithoutADisplayItFailsInsteadOfRunningUnseen) {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) ::unsetenv(name);
    Probe probe;
    EXPECT_EQ(runInWindow(probe, {"test"}), 1);
    EXPECT_THAT(probe.heard, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
