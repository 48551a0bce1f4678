#include "app/Scenes.h"

#include "framework/scene/SceneCommon.h"
#include "framework/scene/SceneFlow.h"
#include "lobby/SceneLobby.h"

namespace {

template <class SceneLayer>
void tie(SCENEID id) {
    ISceneFlow::registerScene(id, &SceneCommon::create<SceneLayer>);
}

}  // namespace

void registerScenes() {
    tie<SceneLobby>(SCENE_BASE);
}
