#pragma once

#include "framework/scene/SceneCommon.h"

/// The lobby's scene. It stays alive, exited, under the scene of a game.
class SceneLobby final : public SceneBase {
protected:
    void initSceneUi() override;
    void onEnter() override;
};
