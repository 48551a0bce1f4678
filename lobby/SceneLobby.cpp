/*
 * Builds the lobby's scene from uiLobby and a background picture that lies behind it and fills the
 * scene.
 */
#include "lobby/SceneLobby.h"

#include "engine/graphics/Sprite.h"
#include "lobby/uiLobby.h"
#include "runtime/platform/SysFunc.h"

namespace {

constexpr int kBackgroundZOrder = -10;

}  // namespace

void SceneLobby::initSceneUi() {
    createRootUi<uiLobby>();
    auto& background = addChild(std::make_unique<engine::Sprite>("Share/LoginBackView.jpg"), kBackgroundZOrder);
    background.setAnchor({});
    // Given as a function, so that the size is read from the parent when the picture is placed.
    background.setPlacement([](engine::Node& picture) { picture.setSize(picture.parent()->size()); });
}

void SceneLobby::onEnter() {
    SysFunc::PrintLog("SceneLobby::onEnter ");
    SceneBase::onEnter();
}
