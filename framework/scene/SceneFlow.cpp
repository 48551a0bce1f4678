/*
 * Builds scenes from registered factories and moves the director between them. `run` settles the
 * resource paths before it builds the launch scene; from then on `goScene` replaces the launch
 * with the lobby, pushes a game over it or pops that game again. Factories must be registered
 * before their scene is asked for, since an unknown id yields no scene. Each scene is tagged with
 * its id on the way out of `getScenePtr`, and `CSceneFlow` later reads that tag back from the
 * running scene.
 */
#include "framework/scene/SceneFlow.h"

#include <map>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "framework/scene/SceneCommon.h"
#include "framework/scene/SceneTemp.h"
#include "runtime/session/LobbyData.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

using engine::Director;

namespace {

constexpr char kVersionFile[] = "version.txt";
constexpr char kDownloadedResources[] = "dgRes/";

/// From SCENE_MAIN on.
constexpr std::string_view kGameLogLines[] = {"goScene SCENE_MAIN", "goScene SCENE_DAGONG3", "goScene SCENE_DOUNIU",
                                              "goScene SCENE_DAGONG_SY", "goScene SCENE_DAGONG_TS"};

std::map<SCENEID, ISceneFlow::LayerFactory>& factories() {
    // A local static is built on first use, so a registration works even when it runs during the
    // start-up of another file's globals.
    static std::map<SCENEID, ISceneFlow::LayerFactory> registered;
    return registered;
}

/// A version text starts with its number; what follows the "|" does not count.
void preferNewerResources() {
    engine::Files& files = engine::Files::shared();
    const std::string packaged = files.read(kVersionFile).value_or("");
    std::string downloaded = engine::readFile(files.writablePath() + kVersionFile).value_or("");
    // Only the first line counts. Without a line break `find` gives npos, and `substr` then keeps
    // the whole text.
    downloaded = downloaded.substr(0, downloaded.find('\n'));
    engine::logLine(GetFormatString("v=%s ov=%s", downloaded, packaged));
    // The downloaded files win only with a strictly higher number: 12 against 12 keeps the
    // packaged ones, and so does a version text that is missing on either side.
    if (downloaded.empty() || packaged.empty() || CBaseFunc::ston(downloaded) <= CBaseFunc::ston(packaged)) return;

    std::vector<std::string> paths = files.searchPaths();
    // Put at the front, so that the downloaded folder comes before every path already in the list,
    // which stays as the fallback.
    paths.insert(paths.begin(), files.writablePath() + kDownloadedResources);
    for (std::size_t index = 0; index < paths.size(); ++index) {
        engine::logLine(GetFormatString("searchPaths[%i]=%s", index, paths[index]));
    }
    files.setSearchPaths(std::move(paths));
}

/// The lobby runs on to the end of the frame, and may be told again to open a table: the first one holds.
void pushGame(SCENEID id) {
    // Static, because it has to remember the game between calls. While it refers to a scene, a
    // second request returns before another table is built.
    static engine::NodeRef<> openGame;
    if (openGame) return;

    // The index holds only for game scenes, which `goScene` has checked: SCENE_DOUNIU is 5 and
    // SCENE_MAIN is 3, so the third line is logged.
    engine::logLine(kGameLogLines[id - SCENE_MAIN]);
    auto game = ISceneFlow::getScenePtr(id);
    // Taken before the move below, after which `game` is empty.
    openGame = game.get();
    Director::shared().pushScene(std::move(game));
}

}  // namespace

void ISceneFlow::registerScene(SCENEID id, LayerFactory factory) {
    factories()[id] = factory;
}

void ISceneFlow::run() {
    preferNewerResources();
    Director::shared().replaceScene(getScenePtr(SCENE_LAUNCH));
}

void ISceneFlow::init() {
    LobbyData& settings = *LobbyData::sharedLobbyData();
    settings.RegisterKey(LobbyData::kLoginHostKey);
    settings.RegisterKey(LobbyData::kLoginPortKey);
    settings.LoadConfigXml();
}

void ISceneFlow::goScene(SCENEID from, SCENEID to) {
    Director& director = Director::shared();
    // The launch scene is replaced, so nothing can return to it, while a game is pushed and leaves
    // the lobby beneath it. That is why leaving a game needs only a pop and never looks at `to`.
    // If the lobby cannot be built, the launch scene stays.
    if (from == SCENE_LAUNCH && to == SCENE_BASE) {
        engine::log("goScene SCENEID::SCENE_BASE");
        if (auto lobby = getScenePtr(to)) director.replaceScene(std::move(lobby));
    } else if (from == SCENE_BASE && isGameScene(to)) {
        pushGame(to);
    } else if (isGameScene(from)) {
        director.popScene();
        engine::log("goScene SCENE_BASE");
    }
}

std::unique_ptr<engine::Scene> ISceneFlow::getScenePtr(SCENEID id) {
    auto scene = id == SCENE_LAUNCH ? SceneTemp::scene() : getScenePtrOther(id);
    if (scene) scene->setTag(id);
    return scene;
}

std::unique_ptr<engine::Scene> ISceneFlow::getScenePtrOther(SCENEID id) {
    const auto factory = factories().find(id);
    auto layer = factory == factories().end() ? nullptr : factory->second();
    if (!layer) return nullptr;

    auto scene = std::make_unique<engine::Scene>();
    // The layer has to be the scene's first child, since `getCurScene` looks at no other.
    scene->addChild(std::move(layer));
    return scene;
}

CSceneFlow* CSceneFlow::sharedSceneFlow() {
    static CSceneFlow flow;
    return &flow;
}

SceneCommon* CSceneFlow::getCurScene() const {
    const engine::Scene* scene = Director::shared().runningScene();
    // The launch layer is no `SceneCommon`, so the cast turns it into null.
    return scene && scene->childCount() > 0 ? dynamic_cast<SceneCommon*>(scene->children().front()) : nullptr;
}

SCENEID CSceneFlow::getCurSceneID() const {
    const engine::Scene* scene = Director::shared().runningScene();
    return scene && scene->tag() != engine::kNoTag ? static_cast<SCENEID>(scene->tag()) : SCENE_NONE;
}
