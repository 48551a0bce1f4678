/*
 * Numbers the scenes; the games must stay together at the end, since `isGameScene` tests a range
 * and the flow's log lines are indexed from SCENE_MAIN.
 */
#pragma once

enum SCENEID : int {
    SCENE_NONE,
    SCENE_LAUNCH,
    SCENE_BASE,  ///< the lobby
    SCENE_MAIN,
    SCENE_DAGONG3,
    SCENE_DOUNIU,
    SCENE_DAGONG_SY,
    SCENE_DAGONG_TS,
};

constexpr bool isGameScene(SCENEID id) {
    return id >= SCENE_MAIN && id <= SCENE_DAGONG_TS;
}
