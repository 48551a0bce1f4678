#include <functional>
#include <future>

#include "engine/base/Clock.h"
#include "engine/base/Missing.h"
#include "engine/graphics/PicturesAhead.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/window/Offscreen.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A scene whose pictures are decoded ahead, and a screen that shows them. Whether a frame has decoded a picture
/// itself shows when its file is gone by then.
class PicturesAheadTest : public Stage {
protected:
    PicturesAheadTest() {
        // Entries of earlier tests name files in their own folders.
        TextureCache::shared().removeUnused();
        takeMissing();
        writePicture("card.png", 16, 16, {kRed});
    }
    ~PicturesAheadTest() override {
        director.finishBackgroundWork();
        director.step();
    }

    /// The background thread waits until the returned promise is kept.
    std::promise<void> holdBackground() {
        std::promise<void> held;
        director.runInBackground([wait = held.get_future().share()] { wait.wait(); });
        return held;
    }

    void deliver() {
        director.finishBackgroundWork();
        director.step();
    }

    void removeFile(const std::string& name) { std::remove((package.path() + name).c_str()); }

    Color shownAt(Offscreen& on, Node& node) {
        node.setPosition({8, 8});
        director.markDirty();
        on.draw();
        return on.pixel(8, 719 - 8);
    }

    Offscreen screen;
};

TEST_F(PicturesAheadTest, PixelsMadeAheadAreShownWithoutTheFrameDecodingThem) {
    Node& table = scene.add();
    PicturesAhead ahead(table);
    ahead.addFile("card.png");
    deliver();
    Sprite& card = table.add<Sprite>("card.png");
    removeFile("card.png");

    EXPECT_EQ(shownAt(screen, card), kRed);
    EXPECT_THAT(takeMissing(), IsEmpty());
}

// The frame decodes the picture itself; the pixels that come later, from another file, must not replace it anywhere.
TEST_F(PicturesAheadTest, APictureShownBeforeItsPixelsArriveIsDecodedAtOnceAndTheLateOnesAreDropped) {
    Node& table = scene.add();
    PicturesAhead ahead(table);
    std::promise<void> held = holdBackground();
    ahead.addFile("card.png");
    EXPECT_EQ(shownAt(screen, table.add<Sprite>("card.png")), kRed);

    writePicture("card.png", 16, 16, {kBlue});
    held.set_value();
    deliver();
    removeFile("card.png");
    Offscreen another;
    EXPECT_EQ(shownAt(another, table.add<Sprite>("card.png")), kBlack);
    EXPECT_THAT(takeMissing(), ElementsAre("file card.png"));
}

TEST_F(PicturesAheadTest, PixelsThatArriveForASceneThatIsGoneAreDropped) {
    const TexturePtr picture = TextureCache::shared().load("card.png");
    std::promise<void> held = holdBackground();
    Node& table = scene.add();
    TextureCache::shared().decodeAhead(picture, table);
    table.removeFromParent();
    director.step();
    held.set_value();
    deliver();
    removeFile("card.png");

    EXPECT_EQ(shownAt(screen, scene.add<Sprite>("card.png")), kBlack);
    EXPECT_THAT(takeMissing(), ElementsAre("file card.png"));
}

// Loading the sheet again, as each play of an animation does, finds the same picture, whose pixels stay on the
// screen while the scene keeps it, however long it is not shown; after that, the file is read again.
TEST_F(PicturesAheadTest, AKeptPictureStaysReadyUntilItsSceneGoes) {
    VirtualClock clock;
    useClock(&clock);
    write("bomb.plist", R"(<sheet texture="card.png"><frame name="bomb_1.png" x="0" y="0" w="16" h="16"/></sheet>)");
    SpriteFrameCache& sheets = SpriteFrameCache::shared();
    Node& table = scene.add();
    auto ahead = std::make_unique<PicturesAhead>(table);
    ahead->addFile("bomb.plist");
    deliver();
    const auto play = [&] {
        sheets.addSheet("bomb.plist");
        Sprite& bomb = table.add<Sprite>("bomb_1.png");
        sheets.removeSheet("bomb.plist");
        const Color shown = shownAt(screen, bomb);
        bomb.removeFromParent();
        director.step();
        clock.advance(60);
        director.markDirty();
        screen.draw();
        return shown;
    };
    EXPECT_EQ(play(), kRed);
    writePicture("card.png", 16, 16, {kBlue});
    EXPECT_EQ(play(), kRed);

    ahead.reset();
    EXPECT_EQ(play(), kBlue);
    useClock(nullptr);
}

// The node's own scale and the screen's decide the density, whichever node draws the picture first. The copy with twice
// the pixels is blue, so the screen tells which was drawn.
TEST_F(PicturesAheadTest, PicturesAreMadeAheadAtTheDensityThatTheScreenAndTheirNodesDrawThemAt) {
    const struct {
        int width;
        int height;
        std::vector<float> scales;
        Color shown;
    } kCases[] = {
        {1280, 720, {1}, kRed},
        {1280, 720, {2}, kBlue},
        {1280, 720, {1, 2}, kBlue},
        {2560, 1440, {1}, kBlue},
    };
    for (const auto& [width, height, scales, colour] : kCases) {
        SCOPED_TRACE(testing::PrintToString(scales) + " on " + std::to_string(width));
        writePicture("card.png", 16, 16, {kRed});
        writePicture("2x/card.png", 32, 32, {kBlue});
        Offscreen big(width, height);
        director.setScreenSize(width, height);
        Node& table = scene.add();
        std::vector<Sprite*> cards;
        for (const float scale : scales) {
            Node& holder = table.add();
            holder.setScale(scale);
            cards.push_back(&holder.add<Sprite>("card.png"));
            cards.back()->setVisible(false);
        }
        PicturesAhead ahead(table);
        ahead.addDrawnBy(table);
        deliver();
        removeFile("card.png");
        removeFile("2x/card.png");

        Sprite& first = *cards.front();
        first.setVisible(true);
        first.parent()->setPosition({8, 8});
        director.markDirty();
        big.draw();
        const float screenScale = static_cast<float>(width) / 1280;
        EXPECT_EQ(big.pixel(static_cast<int>(8 * screenScale), height - 1 - static_cast<int>(8 * screenScale)), colour);
        EXPECT_THAT(takeMissing(), IsEmpty());
        table.removeFromParent();
        director.step();
    }
}

// A look that a widget takes only later, pressed, disabled, ticked or filled, is made ahead with the one it shows.
TEST_F(PicturesAheadTest, EveryLookThatAWidgetMayTakeIsMadeAhead) {
    const struct {
        std::string_view widget;
        std::function<std::function<void()>(Node&)> build;
    } kWidgets[] = {
        {"a disabled button",
         [](Node& table) {
             Button& button = table.add<Button>("card.png");
             button.setDisabledImage("look.png");
             return [&button] { button.setBright(false); };
         }},
        {"a pressed button",
         [](Node& table) {
             Button& button = table.add<Button>("card.png");
             button.setPressedImage("look.png");
             return [&button] { button.setHighlighted(true); };
         }},
        {"a ticked box",
         [](Node& table) {
             CheckBox& box = table.add<CheckBox>();
             box.setImage("card.png");
             box.setMarkImage("look.png");
             return [&box] { box.setSelected(true); };
         }},
        {"a filled bar",
         [](Node& table) {
             LoadingBar& bar = table.add<LoadingBar>();
             bar.setImage("look.png");
             return [&bar] { bar.setPercent(100); };
         }},
    };
    writePicture("card.png", 64, 64, {kRed});
    for (const auto& [widget, build] : kWidgets) {
        SCOPED_TRACE(widget);
        writePicture("look.png", 64, 64, {kBlue});
        Node& table = scene.add();
        const std::function<void()> change = build(table);
        PicturesAhead ahead(table);
        ahead.addDrawnBy(table);
        deliver();
        removeFile("look.png");

        change();
        table.setPosition({8, 8});
        director.markDirty();
        screen.draw();
        EXPECT_EQ(screen.pixel(16, 719 - 16), kBlue);
        EXPECT_THAT(takeMissing(), IsEmpty());
        table.removeFromParent();
        director.step();
    }
}

// Pixels made for a hidden node and never shown are freed as shown ones are, 5 s after: a panel filled while hidden
// does not hold them while it stays hidden. A text that a scene keeps ahead, as one of its layout, stays.
TEST_F(PicturesAheadTest, TextsMadeAheadForHiddenNodesAreFreedAsShownOnesAre) {
    VirtualClock clock;
    useClock(&clock);
    const struct {
        double seconds;
        bool keptByTheScene;
        int madeWhenShown;
    } kCases[] = {{4, false, 0}, {6, false, 1}, {6, true, 0}};
    for (const auto& [seconds, keptByTheScene, madeWhenShown] : kCases) {
        SCOPED_TRACE(testing::Message() << seconds << " s, kept " << keptByTheScene);
        Node& panel = scene.add();
        panel.setVisible(false);
        panel.add<Label>("", 20).setText("公告：今晚八点维护，请提前下线。");
        PicturesAhead ahead(panel);
        if (keptByTheScene) ahead.addDrawnBy(panel);
        deliver();
        for (double waited = 0; waited < seconds; waited += 0.5) {
            clock.advance(0.5);
            director.markDirty();
            screen.draw();
        }
        const int madeBefore = Texture::madeInFrames().count;
        panel.setVisible(true);
        screen.draw();
        EXPECT_EQ(Texture::madeInFrames().count - madeBefore, madeWhenShown);
        panel.removeFromParent();
        director.step();
    }
    useClock(nullptr);
}

// Pictures and texts are made on the background thread while the frames go on making and showing others.
TEST_F(PicturesAheadTest, FramesGoOnWhileTheBackgroundMakesPixels) {
    constexpr int kRounds = 40;
    for (int i = 0; i < 4; ++i) writePicture("p" + std::to_string(i) + ".png", 64, 64, {kGreen, kBlue});
    Node& panel = scene.add();
    panel.setVisible(false);
    Label& hidden = panel.add<Label>("", 20);
    Label& shown = scene.add<Label>("", 20);
    for (int round = 0; round < kRounds; ++round) {
        Node& table = scene.add();
        PicturesAhead ahead(table);
        for (int i = 0; i < 4; ++i) ahead.addFile("p" + std::to_string(i) + ".png");
        hidden.setText("第" + std::to_string(round) + "局");
        shown.setText("得分 " + std::to_string(round * 7));
        table.add<Sprite>("p" + std::to_string(round % 4) + ".png");
        director.step();
        screen.draw();
        if (round % 2) table.removeFromParent();
    }
    panel.setVisible(true);
    deliver();
    ASSERT_TRUE(screen.draw());
    EXPECT_THAT(takeMissing(), IsEmpty());

    // What the handed-over pixels show is what a screen that made every one of them itself shows.
    Offscreen fresh;
    fresh.draw();
    int differing = 0;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) differing += screen.pixel(x, y) != fresh.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace engine
