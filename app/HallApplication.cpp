/*
 * Connects the engine's launch, hide, show and back-key events to the scene flow, the frame loop,
 * the two audio players and the message callbacks.
 */
#include "app/HallApplication.h"

#include "app/Scenes.h"
#include "engine/audio/Audio.h"
#include "framework/scene/SceneFlow.h"
#include "runtime/platform/MsgBoxInvoke.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"

using engine::Audio;
using engine::Director;
using engine::SimpleAudio;

bool HallApplication::onLaunch() {
    // The ids are tied to their classes first, so that the flow can already look scenes up when it
    // starts.
    registerScenes();
    ISceneFlow::run();
    return true;
}

void HallApplication::onBackground() {
    Director::shared().stopLoop();
    Audio::shared().pauseAll();
    SimpleAudio::shared().pauseBackgroundMusic();
    SimpleAudio::shared().pauseAllEffects();
}

void HallApplication::onForeground() {
    Director::shared().startLoop();
    // The frame loop restarts whatever this setting says; a stored value below 1 just leaves the
    // sound paused.
    if (SysFunc::LoadIntData(stored::kHaveMusic) < 1) return;

    SimpleAudio::shared().resumeBackgroundMusic();
    Audio::shared().resumeAll();
}

void HallApplication::onBackKey() {
    MsgBoxInvoke::ButtonClickReturn(QX_NOTIFY_ID_BACK_KEY, 0);
}
