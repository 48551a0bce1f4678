/*
 * Sends the scene flow from one scene to another and checks which one is current after a frame.
 * The fixture registers small scenes: a lobby whose UI notes messages, a plain game, and a game
 * whose UI fails to build. goScene() files a request, and nextFrame() finishes the background
 * work, steps the director and tells which scene resulted.
 */
#include "framework/scene/SceneCommon.h"
#include "framework/scene/SceneFlow.h"
#include "framework/ui/uiBase.h"
#include "runtime/session/LobbyData.h"
#include "tests/framework/OnScreen.h"

using testing::ElementsAre;

namespace {

// Outlives the scenes, so it can be read after the UI that filled it has gone.
std::vector<int> g_vHandled;

struct ListeningUi : uiBase {
    void DoOnMessageBoxNotify(int, int index) override { g_vHandled.push_back(index); }
};

// A false from OnCreate() makes create() give null, which leaves its scene without a UI.
struct BrokenUi : uiRoot {
    bool OnCreate() override { return false; }
};

template <class Ui>
struct LayerOf : SceneBase {
    void initSceneUi() override { createRootUi<Ui>(); }
};

class SceneFlow : public OnScreen {
protected:
    SceneFlow() {
        ISceneFlow::registerScene(SCENE_BASE, SceneCommon::create<LayerOf<ListeningUi>>);
        ISceneFlow::registerScene(SCENE_DAGONG3, SceneCommon::create<LayerOf<uiRoot>>);
        ISceneFlow::registerScene(SCENE_DOUNIU, SceneCommon::create<LayerOf<BrokenUi>>);
    }

    SCENEID nextFrame() {
        // Without this, the number of frames until a scene appears would depend on how fast the
        // background work runs.
        m_director.finishBackgroundWork();
        m_director.step();
        return CSceneFlow::sharedSceneFlow()->getCurSceneID();
    }

    SCENEID go(SCENEID from, SCENEID to) {
        ISceneFlow::goScene(from, to);
        return nextFrame();
    }
};

TEST_F(SceneFlow, TheSplashFillsTheScreenUntilTheLobbyComes) {
    m_director.setScreenSize(1024, 768);
    ISceneFlow::run();
    nextFrame();
    EXPECT_EQ(nextFrame(), SCENE_LAUNCH);
    // The view stays 1280 wide, so on 1024 x 768 it is 1280 * 768 / 1024 = 960 high.
    EXPECT_EQ(scene().get("splash").worldRect(), (engine::Rect{0, 0, 1280, 960}));
    EXPECT_EQ(nextFrame(), SCENE_BASE);
    EXPECT_NE(LobbyData::sharedLobbyData()->GetValue("LOGIN_PORT"), "");
}

TEST_F(SceneFlow, TheLobbyComesEvenWithoutASplash) {
    // Leaves a folder without the splash picture as the one place to look.
    engine::Files::shared().setSearchPaths({m_writable.path()});
    ISceneFlow::run();
    nextFrame();
    nextFrame();
    EXPECT_EQ(nextFrame(), SCENE_BASE);
}

TEST_F(SceneFlow, DownloadedResourcesComeFirstOnlyWhenTheirNumberIsHigher) {
    const engine::TempFolder package;
    engine::Files& files = engine::Files::shared();
    // The number at the start of the first line decides: 12 beats 11, and 9 does not beat 10, as
    // it would if compared as text. An empty packaged version, or a download whose first line is
    // empty, leaves the package in front.
    const std::tuple<const char*, const char*, bool> cases[] = {{"11|a", "12|b\n3", true},
                                                                {"11|a", "11|b", false},
                                                                {"10", "9", false},
                                                                {"", "12", false},
                                                                {"11", "\n12", false}};
    for (const auto& [packaged, downloaded, preferred] : cases) {
        // Repeated for each case, as the first one leaves dgRes/ at the front of the search paths.
        files.configure(package.path(), m_writable.path());
        engine::writeFileAtomically(package.path() + "version.txt", packaged);
        engine::writeFileAtomically(m_writable.path() + "version.txt", downloaded);
        ISceneFlow::run();
        EXPECT_EQ(files.searchPaths().front(), preferred ? m_writable.path() + "dgRes/" : package.path()) << downloaded;
    }
}

TEST_F(SceneFlow, AGameIsPushedOverTheLobbyAndPoppedBackToIt) {
    go(SCENE_LAUNCH, SCENE_BASE);
    const SceneCommon* lobby = CSceneFlow::sharedSceneFlow()->getCurScene();
    // Refused, because the request names SCENE_LAUNCH as its origin while the lobby is current.
    EXPECT_EQ(go(SCENE_LAUNCH, SCENE_DAGONG3), SCENE_BASE);
    EXPECT_EQ(go(SCENE_BASE, SCENE_LAUNCH), SCENE_BASE);
    EXPECT_EQ(go(SCENE_BASE, SCENE_DOUNIU), SCENE_BASE) << "its UI cannot be built";
    EXPECT_EQ(go(SCENE_BASE, SCENE_DAGONG3), SCENE_DAGONG3);

    ISceneFlow::goScene(SCENE_MAIN, SCENE_BASE);
    EXPECT_EQ(go(SCENE_DAGONG3, SCENE_DAGONG_TS), SCENE_BASE);
    // The same object as before: the lobby waited under the game and was not built anew.
    EXPECT_EQ(CSceneFlow::sharedSceneFlow()->getCurScene(), lobby);
}

TEST_F(SceneFlow, TwoRequestsInOneFrameOpenOneTable) {
    go(SCENE_LAUNCH, SCENE_BASE);
    ISceneFlow::goScene(SCENE_BASE, SCENE_DAGONG3);
    EXPECT_EQ(go(SCENE_BASE, SCENE_DAGONG3), SCENE_DAGONG3);
    // One step back reaches the lobby, so there is no second table beneath the first.
    EXPECT_EQ(go(SCENE_DAGONG3, SCENE_BASE), SCENE_BASE);
}

TEST_F(SceneFlow, TheLobbyHearsTheJavaSideOnlyWhileItIsEntered) {
    go(SCENE_LAUNCH, SCENE_BASE);
    MsgBoxInvoke::ButtonClickReturn(998, 1);
    go(SCENE_BASE, SCENE_DAGONG3);
    MsgBoxInvoke::ButtonClickReturn(998, 2);
    go(SCENE_DAGONG3, SCENE_BASE);
    // Gives the click made during the game a further frame to arrive late. As 2 is missing in the
    // end, it was dropped and not put off.
    nextFrame();
    MsgBoxInvoke::ButtonClickReturn(998, 3);
    nextFrame();
    EXPECT_THAT(g_vHandled, ElementsAre(1, 3));
}

TEST_F(SceneFlow, AConfirmedRequestToQuitEndsTheApplication) {
    go(SCENE_BASE, SCENE_DAGONG3);
    uiRoot& ui = *CSceneFlow::sharedSceneFlow()->getCurScene()->rootUi();
    // In this box index 1 leaves the game running, and index 0 confirms.
    ui.OnMessageBoxNotify(2, 1);
    EXPECT_EQ(nextFrame(), SCENE_DAGONG3);
    ui.OnMessageBoxNotify(2, 0);
    nextFrame();
    EXPECT_TRUE(m_director.hasEnded());
}

}  // namespace
