/*
 * Gives the scene flow one creating function per scene id, so that it can build a scene knowing
 * just the number.
 */
#include "app/Scenes.h"

#include "framework/scene/SceneCommon.h"
#include "framework/scene/SceneFlow.h"
#include "games/bull/uiDouNiu.h"
#include "games/main4/uiDaGun4.h"
#include "games/sy/uiDaGunSY.h"
#include "games/three/uiDaGun3.h"
#include "games/ts/uiDaGunTS.h"
#include "lobby/SceneLobby.h"

namespace {

// Hands over the address of `create<SceneLayer>`, so no scene is built at registration.
template <class SceneLayer>
void tie(SCENEID id) {
    ISceneFlow::registerScene(id, &SceneCommon::create<SceneLayer>);
}

}  // namespace

void registerScenes() {
    tie<SceneLobby>(SCENE_BASE);
    tie<SceneDouNiu>(SCENE_DOUNIU);
    tie<SceneDaGun4>(SCENE_MAIN);
    tie<SceneDaGun3>(SCENE_DAGONG3);
    tie<SceneDaGunSY>(SCENE_DAGONG_SY);
    tie<SceneDaGunTS>(SCENE_DAGONG_TS);
}
