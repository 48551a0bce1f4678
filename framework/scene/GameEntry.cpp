/*
 * Maps game kinds to their scenes and takes the player from the lobby to a public table, first
 * leaving in the lobby and the session cache what that table will find there.
 */
#include "framework/scene/GameEntry.h"

#include "framework/scene/SceneFlow.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/session/ILobby.h"

namespace {

/// The bull table serves private rooms too, and tells the two apart by the session cache.
void forgetPrivateRoom() {
    GameDataCache& session = *GameDataCache::sharedCache();
    session.m_iKindId = kKindBull;
    session.m_iRoomRule = 0;
    session.m_iPrivateTable = GameDataCache::kNone;
    session.set_roomId("");
    session.set_gamePsd("");
}

}  // namespace

SCENEID sceneOfGameKind(int kind) {
    switch (kind) {
        case kKindMain: return SCENE_MAIN;
        case kKindThree: return SCENE_DAGONG3;
        case kKindBull: return SCENE_DOUNIU;
        case kKindSY: return SCENE_DAGONG_SY;
        case kKindTS: return SCENE_DAGONG_TS;
        default: return SCENE_NONE;
    }
}

// The scene change comes last because `goScene` builds the table's layer before it returns, so the
// room index and the cleared session must already be in place. A kind without a scene gives
// SCENE_NONE, for which `goScene` does nothing.
void enterPublicRoom(int kind, int roomIndex) {
    if (g_lpLobby) g_lpLobby->SetStartGame(roomIndex);
    if (kind == kKindBull) forgetPrivateRoom();
    ISceneFlow::goScene(SCENE_BASE, sceneOfGameKind(kind));
}
