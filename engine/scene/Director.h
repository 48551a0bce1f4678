#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

namespace engine {

class Mailbox;
class Scheduler;

/// The view is always this wide; its height follows the screen's aspect ratio.
inline constexpr Size kDesignSize{1280, 720};
inline constexpr float kFrameSeconds = 1.0f / 60;

/// What the engine tells the program that runs on it.
class Application {
public:
    virtual ~Application() = default;
    /// Sets the first scene. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
    virtual void onBackKey() {}
};

/// Work outside the scene tree that needs a turn in every frame, such as transfers in progress.
class FrameService {
public:
    virtual ~FrameService() = default;
    virtual void poll() = 0;
    /// Blocks until nothing is in flight.
    virtual void finish() {}
};

/// Runs the frames: it keeps the stack of scenes, moves time on and knows when the screen is out of date. It needs no
/// window. Except for `post`, it belongs to the engine's thread.
class Director {
public:
    static Director& shared();
    Director();
    ~Director();

    /// Calls `onLaunch` and enters the scene that it set. The application must outlive the frames.
    bool launch(Application& application);
    void enterBackground();
    void enterForeground();
    /// Hands a key to the focused node; an Escape that it does not use is the application's back key.
    void pressKey(Key key);

    // Scene changes wait for the end of the frame. Replacing when there is no scene sets the first one; popping the
    // last one ends the program.
    void replaceScene(std::unique_ptr<Scene> scene);
    void pushScene(std::unique_ptr<Scene> scene);
    void popScene();
    Scene* runningScene() const { return m_vScenes.empty() ? nullptr : m_vScenes.back().get(); }

    /// One frame, without drawing: posted callbacks, services, actions, updates, timers, scene changes, and last the
    /// destruction of what was removed. Does nothing while the loop is stopped.
    void step(float seconds = kFrameSeconds);
    void startLoop();
    void stopLoop() { m_bLooping = false; }
    bool isLooping() const { return m_bLooping; }
    /// Exits and destroys every scene at the end of the frame.
    void end() { m_bEnding = true; }
    bool hasEnded() const { return m_bEnded; }

    /// Runs `callback` at the start of the next frame. Any thread may call it.
    void post(std::function<void()> callback);
    /// The same, unless `owner` is gone by then.
    void post(NodeRef<> owner, std::function<void()> callback);
    /// Runs `work` on the background thread, in the order of asking.
    void runInBackground(std::function<void()> work);
    void addService(FrameService& service);
    void removeService(FrameService& service);
    /// Blocks until background work and services are done; the next frame then delivers their results. This is what
    /// makes a run on a virtual clock repeatable.
    void finishBackgroundWork();

    Size viewSize() const { return m_viewSize; }
    /// Fits the view to a screen of that many pixels.
    void setScreenSize(int width, int height);
    /// Screen pixels per design unit.
    float screenScale() const { return m_screenScale; }

    void markDirty() { m_bDirty = true; }
    /// Whether anything on the screen has changed since the last `draw`.
    bool isDirty() const { return m_bDirty; }
    void draw(Canvas& canvas);

    TouchDispatcher& touches() { return m_touches; }
    Keyboard& keyboard() { return m_keyboard; }

private:
    friend class Agenda;
    friend class Node;

    struct SceneChange {
        bool dropsRunning;
        std::unique_ptr<Scene> next;
    };

    void finishFrame();
    void apply(SceneChange change);
    void dropScene();
    void discard(std::unique_ptr<Node> node);

    Application* m_pApplication = nullptr;
    std::unique_ptr<Scheduler> m_pScheduler;
    std::unique_ptr<Mailbox> m_pMailbox;
    TouchDispatcher m_touches;
    Keyboard m_keyboard;
    std::vector<FrameService*> m_vServices;
    std::vector<std::unique_ptr<Scene>> m_vScenes;
    std::vector<SceneChange> m_vSceneChanges;
    std::vector<std::unique_ptr<Node>> m_vDiscarded;
    Size m_viewSize = kDesignSize;
    float m_screenScale = 1;
    bool m_bLooping = true;
    bool m_bDirty = true;
    bool m_bEnding = false;
    bool m_bEnded = false;
};

}  // namespace engine
