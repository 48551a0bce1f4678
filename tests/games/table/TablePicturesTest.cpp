#include "engine/graphics/TextureCache.h"
#include "engine/window/Offscreen.h"
#include "framework/scene/SceneFlow.h"
#include "tests/games/table/ScriptedTable.h"

namespace {

class TablePictures : public ScriptedTable {
protected:
    static bool isKept(std::string_view file) {
        const engine::TexturePtr picture = engine::TextureCache::shared().open(file);
        return picture && picture->isKept();
    }

    /// Decoding ahead is for a screen that paints.
    engine::Offscreen m_screen;
};

// The cards and the animations of a hand are decoded when the table is built, and stay ready while it is open: an
// animation that loads its sheet for as long as it plays finds them so.
TEST_F(TablePictures, EachTableKeepsThePicturesOfItsHandReadyWhileItIsOpen) {
    const struct {
        int kind;
        SCENEID scene;
        std::string_view animation;
    } kTables[] = {{kKindMain, SCENE_MAIN, "sheet/animation/Bobm.png"},
                   {kKindThree, SCENE_DAGONG3, "sheet/animation/baozi.png"},
                   {kKindBull, SCENE_DOUNIU, "sheet/animation/win.png"}};
    logIn();
    for (const auto& table : kTables) listRoom(table.kind, static_cast<int>(&table - kTables) + 1, "500|100");
    endList();
    for (const auto& table : kTables) {
        enter(table.kind);
        untilScene(table.scene);
        for (std::string_view file : {std::string_view("sheet/bigCard.png"), table.animation}) {
            EXPECT_TRUE(isKept(file)) << file;
        }
        ISceneFlow::goScene(table.scene, SCENE_BASE);
        untilScene(SCENE_BASE);
        EXPECT_FALSE(isKept(table.animation)) << table.animation;
    }
}

}  // namespace
