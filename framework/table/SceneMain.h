#pragma once

#include "engine/base/Log.h"
#include "framework/scene/SceneCommon.h"

/// The tables' side of the two kinds of scene.
class SceneMain : public SceneCommon {
public:
    SCENEID GetSceneID() const override { return SCENE_MAIN; }

protected:
    void onEnter() override {
        engine::log("SceneMain::onEnter ");
        SceneCommon::onEnter();
    }

    void onExit() override {
        engine::log("SceneMainEx::onExit SceneMainEx::onExit");
        SceneCommon::onExit();
    }
};

/// The scene layer of one game.
template <class Table>
class SceneOf final : public SceneMain {
    void initSceneUi() override { createRootUi<Table>(); }
};
