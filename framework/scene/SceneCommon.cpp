/*
 * Passes the scene's entering and leaving on to the root UI, if there is one, and ends the
 * director on request.
 */
#include "framework/scene/SceneCommon.h"

#include "engine/scene/Director.h"

void SceneCommon::menuCloseCallback() {
    engine::Director::shared().end();
}

void SceneCommon::onEnter() {
    if (m_pRootUi) m_pRootUi->BeforeSceneEnter();
}

void SceneCommon::onExit() {
    if (m_pRootUi) m_pRootUi->BeforeSceneExit();
}
