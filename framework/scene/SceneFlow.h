#pragma once

#include <cstdint>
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

    // Notes that one scene may leave for the next about a change in progress. The flow itself goes by none of them.
    SCENEID getGoScene() const { return m_goScene; }
    void setGoScene(SCENEID id) { m_goScene = id; }
    std::uint8_t getGoSceneType() const { return m_iGoSceneType; }
    void setGoSceneType(std::uint8_t type) { m_iGoSceneType = type; }
    bool getTextureLoaded() const { return m_bTextureLoaded; }
    void setTextureLoaded(bool loaded) { m_bTextureLoaded = loaded; }
    bool getAnimationFinish() const { return m_bAnimationFinish; }
    void setAnimationFinish(bool finished) { m_bAnimationFinish = finished; }

private:
    SCENEID m_goScene = SCENE_NONE;
    std::uint8_t m_iGoSceneType = 0;
    bool m_bTextureLoaded = false;
    bool m_bAnimationFinish = false;
};
