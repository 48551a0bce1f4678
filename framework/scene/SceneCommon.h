#pragma once

#include <memory>

#include "engine/scene/Scene.h"
#include "framework/scene/SceneId.h"
#include "framework/ui/uiRoot.h"

/// The one layer of the lobby's or a table's scene. It creates and holds the root UI object.
class SceneCommon : public engine::Layer {
public:
    /// Null when the layer's UI cannot be built.
    template <class SceneLayer>
    static std::unique_ptr<SceneCommon> create() {
        std::unique_ptr<SceneCommon> layer = std::make_unique<SceneLayer>();
        layer->initSceneUi();
        return layer->m_pRootUi ? std::move(layer) : nullptr;
    }

    virtual SCENEID GetSceneID() const = 0;

    /// Ends the application.
    virtual void menuCloseCallback();

    uiRoot* rootUi() const { return m_pRootUi.get(); }

protected:
    /// Calls `createRootUi`, and adds whatever else the scene shows.
    virtual void initSceneUi() = 0;

    template <class Ui>
    void createRootUi() {
        if (auto ui = uiRoot::create<Ui>()) m_pRootUi = addChild<uiRoot>(std::move(ui));
    }

    void onEnter() override;
    void onExit() override;

private:
    engine::NodeRef<uiRoot> m_pRootUi;
};

/// The lobby's side of the two kinds of scene.
class SceneBase : public SceneCommon {
public:
    SCENEID GetSceneID() const override { return SCENE_BASE; }
};
