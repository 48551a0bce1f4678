#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Files.h"
#include "engine/graphics/TextureCache.h"
#include "engine/window/Offscreen.h"
#include "framework/scene/SceneFlow.h"
#include "runtime/session/GameKinds.h"
#include "tests/journeys/Journey.h"

namespace {

namespace fs = std::filesystem;

constexpr char kUpdatedPictures[] = "dgRes";

struct Case {
    int kind;
    SCENEID scene;
    /// One that an animation of the hand loads while it plays.
    std::string_view animation;
    int width;
    int height;
};

/// A hand at a table of the practice server on a screen of some size, with every picture of the package taken from an
/// update that is deleted once the table is built. What a frame decodes itself, rather than what the table made ahead,
/// is then a missing file, and fails the test.
class TablePictures : public Journey, public testing::WithParamInterface<Case> {
protected:
    static constexpr std::uint32_t kLongestHand = 20 * 60'000;
    static constexpr std::uint32_t kThought = 250;
    static constexpr std::uint32_t kPainting = 50;
    /// Of those that are up, the player presses the first. A hint is played at once.
    static constexpr std::string_view kButtons[] = {"btn_ready",   "btn_donotHard", "btn_option",
                                                    "btn_buqiang", "btn_10bei",     "btn_pinyipin"};

    TablePictures() {
        m_options.width = GetParam().width;
        m_options.height = GetParam().height;
        copyPicturesToUpdate();
    }

    /// The update, as a download would leave it: newer than the package, in the writable folder.
    void copyPicturesToUpdate() {
        java();
        const fs::path writable = engine::Files::shared().writablePath();
        const fs::path package = engine::packageBesideProgram();
        std::ofstream(writable / "version.txt") << "2|1.0.1";
        for (const auto& file : fs::recursive_directory_iterator(package)) {
            const fs::path ending = file.path().extension();
            if (!file.is_regular_file() || (ending != ".png" && ending != ".jpg")) continue;
            const fs::path copy = writable / kUpdatedPictures / fs::relative(file.path(), package);
            fs::create_directories(copy.parent_path());
            // A link is as good as a copy, as long as it is only deleted.
            std::error_code notOnOneDisk;
            fs::create_hard_link(file.path(), copy, notOnOneDisk);
            if (notOnOneDisk) fs::copy_file(file.path(), copy);
        }
    }

    /// Lets the background finish what the table asked for, then takes the files away.
    void deletePicturesOnceMadeAhead() {
        engine::Director::shared().finishBackgroundWork();
        wait(100);
        fs::remove_all(fs::path(engine::Files::shared().writablePath()) / kUpdatedPictures);
    }

    /// Plays to the end panel, painting every frame that changes, as a window would.
    void playHand() {
        for (std::uint32_t waited = 0; !shown("endPanel"); waited += kThought) {
            ASSERT_LT(waited, kLongestHand) << "the hand did not end";
            for (std::uint32_t frame = 0; frame < kThought; frame += kPainting) {
                wait(kPainting);
                m_screen.draw();
            }
            if (shown("endPanel")) break;
            const auto button =
                std::ranges::find_if(kButtons, [this](auto name) { return shown(name) && enabled(name); });
            if (button == std::end(kButtons)) continue;
            tap(*button);
            if (*button == "btn_option" && shown("btn_outCard")) tap("btn_outCard");
        }
    }

    /// The screen that paints; only for one that does are pictures decoded ahead.
    engine::Offscreen m_screen{GetParam().width, GetParam().height};
};

// The cards, the called and the bottom cards, the looks of the buttons, the animations of the plays and the end panel
// are all drawn from pixels made ahead, at the density at which the screen and their nodes draw them.
TEST_P(TablePictures, AHandIsDrawnFromPicturesMadeAhead) {
    const Case& table = GetParam();
    untilScene(SCENE_BASE);
    m_screen.draw();
    enter(table.kind);
    until("btn_ready");
    m_screen.draw();
    deletePicturesOnceMadeAhead();
    playHand();
    wait(1'000);
    m_screen.draw();
    // A shot of its own would decode the pictures anew.
    if (const char* folder = std::getenv("HALL_SHOTS")) {
        m_screen.savePng(fmt::format("{}/pictures-{}-{}x{}.png", folder, table.kind, table.width, table.height));
    }

    // Once the table is left nothing holds its pictures: the next to load one reads a file again, now the package's.
    engine::TextureCache& pictures = engine::TextureCache::shared();
    const engine::TexturePtr whileOpen = pictures.open(table.animation);
    ISceneFlow::goScene(table.scene, SCENE_BASE);
    untilScene(SCENE_BASE);
    EXPECT_NE(pictures.open(table.animation), whileOpen);
}

INSTANTIATE_TEST_SUITE_P(Screens, TablePictures, testing::ValuesIn([] {
                             std::vector<Case> cases;
                             const Case kTables[] = {
                                 {kKindMain, SCENE_MAIN, "sheet/animation/Bobm.png"},
                                 {kKindThree, SCENE_DAGONG3, "sheet/animation/baozi.png"},
                                 {kKindSY, SCENE_DAGONG_SY, "sheet/animation/Bobm.png"},
                                 {kKindTS, SCENE_DAGONG_TS, "sheet/animation/Bobm.png"},
                                 {kKindBull, SCENE_DOUNIU, "sheet/animation/win.png"},
                             };
                             for (Case table : kTables) {
                                 for (const auto [width, height] : {std::pair{1280, 720}, std::pair{2560, 1440}}) {
                                     table.width = width;
                                     table.height = height;
                                     cases.push_back(table);
                                 }
                             }
                             return cases;
                         }()),
                         [](const auto& test) { return fmt::format("Kind{}At{}", test.param.kind, test.param.width); });

}  // namespace
