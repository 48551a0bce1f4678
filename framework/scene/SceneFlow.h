#pragma once

#include <memory>

#include "framework/scene/SceneId.h"

class SceneCommon;

namespace engine {
class Scene;
}

/// The switchboard between scenes: the launch scene gives way to the lobby, and a game is pushed over the lobby and
/// popped again. It knows the lobby and the games only as the factories that the application registers.
class ISceneFlow {
public:
    using LayerFactory = std::unique_ptr<SceneCommon> (*)();

    virtual ~ISceneFlow() = default;

    static void registerScene(SCENEID id, LayerFactory factory);

    /// Puts downloaded resources before the packaged ones when they are newer, and runs the launch scene.
    static void run();

    /// Reads the login address of this installation.
    static void init();

    /// Changes scene at the end of the frame. Leaving a game always leads to the lobby. Any other pair does nothing.
    static void goScene(SCENEID from, SCENEID to);

    /// A new scene; null for an id that has none, or whose UI cannot be built.
    static std::unique_ptr<engine::Scene> getScenePtr(SCENEID id);

private:
    static std::unique_ptr<engine::Scene> getScenePtrOther(SCENEID id);
};

/// Tells what is on the screen.
class CSceneFlow final : public ISceneFlow {
public:
    static CSceneFlow* sharedSceneFlow();

    /// The layer of the running scene; null during the launch.
    SceneCommon* getCurScene() const;

    /// The id that the running scene was built for. Unlike `GetSceneID`, it tells the games apart.
    SCENEID getCurSceneID() const;
};
