/*
 * Checks drawing down to single pixels by painting scenes into offscreen screens and reading them
 * back. Expected colours follow from the geometry of small striped pictures, or come from a second
 * way of painting the same scene. Upload counts and the result of draw() show what work was saved.
 */
#include <random>

#include "engine/base/Clock.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/window/Offscreen.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

class Drawing : public Stage {
protected:
    template <class T = Sprite, class... Args>
    T& addAt(Vec2 position, Args&&... args) {
        T& node = scene.add<T>(std::forward<Args>(args)...);
        node.setPosition(position);
        return node;
    }

    /// The pixel whose lowest corner is that world point.
    Color at(int x, int y) {
        // Draws first, so a look at a pixel includes every change made just before it.
        screen.draw();
        // Screen rows count down from the top and world points up from the bottom, so world row 0
        // of 720 is screen row 719.
        return screen.pixel(x, 719 - y);
    }

    Offscreen screen;
};

TEST_F(Drawing, ZOrderClippingAndCascadingTint) {
    Node& parent = addAt<ColorLayer>({10, 10}, kRed, Size{20, 20});
    // The negative order puts this child behind its own parent, so blue shows only where it sticks
    // out to the right.
    parent.add<ColorLayer>(kBlue, Size{40, 20}).setZOrder(-1);
    parent.add<ColorLayer>(kWhite, Size{5, 40});
    EXPECT_EQ(at(20, 20), kRed);
    EXPECT_EQ(at(40, 20), kBlue);
    EXPECT_EQ(at(12, 45), kWhite);

    parent.setColor(kGreen);
    parent.setOpacity(128);
    // The child is white, so it takes the parent's green whole, and half opacity over black leaves
    // 128.
    EXPECT_EQ(at(12, 45), (Color{0, 128, 0}));

    parent.setClipping(true);
    addAt<ColorLayer>({100, 100}, kBlue, Size{5, 5});
    // The white child reaches up to 50, but the parent ends at 30 and now cuts it off there. The
    // layer added to the scene is not its child and stays whole.
    EXPECT_EQ(at(12, 30), kBlack);
    EXPECT_EQ(at(100, 100), kBlue);
}

TEST_F(Drawing, ASpriteIsCopiedPixelForPixelAndCanBeTurnedAndMirrored) {
    writePicture("flag.png", 21, 9, {kRed, kGreen, kBlue});
    // The left edge lies at 100.2 - 10.5 = 89.7 and has to snap to 90. Without the snap,
    // neighbouring columns would blend.
    Sprite& flag = addAt({100.2f, 100}, "flag.png");
    for (int x = 0; x < 21; ++x) EXPECT_EQ(at(90 + x, 100), (x < 7 ? kRed : x < 14 ? kGreen : kBlue)) << x;
    EXPECT_EQ(at(89, 100), kBlack);
    EXPECT_EQ(at(111, 100), kBlack);

    flag.setScale({-1, 1});
    EXPECT_EQ(at(93, 100), kBlue);
    flag.setScale(1);
    // A positive angle turns clockwise, so the red left end now points up.
    flag.setRotation(90);
    EXPECT_EQ(at(100, 106), kRed);
}

TEST_F(Drawing, ANineSliceKeepsItsBorders) {
    writePicture("plate.png", 12, 12, {kRed, kGreen, kBlue});
    Sprite& plate = addAt({100, 100}, "plate.png");
    plate.setInsets({4, 4, 4, 4});
    // Centred on 100, the plate covers columns 50 to 149. The borders keep their 4 pixels, red up
    // to 53 and blue from 146, and only the middle stretches.
    plate.setFixedSize({100, 40});
    for (const auto& [x, color] : {std::pair{50, kRed}, {53, kRed}, {54, kGreen}, {145, kGreen}, {146, kBlue}}) {
        for (const int y : {80, 100, 119}) EXPECT_EQ(at(x, y), color) << x << ", " << y;
    }
}

TEST_F(Drawing, ARadialTimerShowsASectorFromTwelveOClock) {
    writePicture("dial.png", 40, 40, {kRed, kGreen});
    auto& dial = addAt<RadialTimer>({100, 100}, "dial.png");
    dial.run(progressFromTo(1, 100, 0));
    // Three quarters of the way from 100 to 0 leaves 25 percent, the quarter from twelve to three
    // o'clock. Reversed, the same share runs the other way and shows the upper left, which is red.
    director.step(0.75f);
    EXPECT_EQ(at(118, 118), kGreen);
    EXPECT_EQ(at(110, 95), kBlack);
    EXPECT_EQ(at(90, 110), kBlack);
    dial.setReversed(true);
    EXPECT_EQ(at(118, 118), kBlack);
    EXPECT_EQ(at(90, 110), kRed);
}

TEST_F(Drawing, ABitmapLabelAdvancesByItsFontAndSkipsUnknownCharacters) {
    writePicture("fonts/n.png", 20, 10, {kRed, kBlue});
    write("fonts/n.fnt", R"(<font texture="n.png" height="10"><glyph char="1" x="0" y="0" w="10" h="10" advance="12"/>
        <glyph char="万" x="10" y="0" w="10" h="10" advance="8"/></font>)");
    auto& label = addAt<BitmapLabel>({17, 5}, "1?1万", "fonts/n.fnt");
    // The unknown character adds nothing. The last glyph starts at 12 + 12 = 24 and is 10 wide,
    // more than its advance of 8, so the label is 34 wide and not 32.
    EXPECT_EQ(label.size(), (Size{34, 10}));
    EXPECT_EQ(at(11, 5), kBlack);
    EXPECT_EQ(at(12, 5), kRed);
    EXPECT_EQ(at(33, 5), kBlue);
}

TEST_F(Drawing, ALargeScreenUsesTheDoubleDensityCopyOfASheet) {
    writePicture("s/a.png", 20, 10, {kBlack, kRed});
    writePicture("2x/s/a.png", 40, 20, {kBlack, kGreen});
    write("s/a.plist", R"(<sheet texture="a.png"><frame name="f.png" x="10" y="0" w="10" h="10"/></sheet>)");
    SpriteFrameCache::shared().addSheet("s/a.plist");
    addAt({5, 715}, "f.png");
    EXPECT_EQ(at(0, 715), kRed);

    // Twice the usual size, so the frame of 10 units covers 20 pixels. The sheet gives its numbers
    // for the single density, and they must be doubled for the green copy.
    Offscreen large(2560, 1440);
    large.draw();
    EXPECT_EQ(large.pixel(0, 0), kGreen);
    EXPECT_EQ(large.pixel(19, 19), kGreen);
    EXPECT_EQ(large.pixel(20, 19), kBlack);
}

TEST_F(Drawing, APictureThatANodeEnlargesUsesItsDoubleDensityCopyWhereverItIsShown) {
    writePicture("a.png", 10, 10, {kRed});
    writePicture("2x/a.png", 20, 20, {kGreen});
    Node& plain = addAt({5, 715}, "a.png");
    EXPECT_EQ(at(5, 715), kRed);

    // Enlarging one sprite brings in the denser copy for the picture as a whole. The other sprite
    // turns green too once it is repainted, without a further upload.
    addAt({50, 50}, "a.png").setScale(1.6f);
    EXPECT_EQ(at(50, 50), kGreen);

    const int uploads = screen.painter().uploadCount();
    plain.setPosition({25, 715});
    EXPECT_EQ(at(25, 715), kGreen);
    EXPECT_EQ(screen.painter().uploadCount(), uploads);
}

TEST_F(Drawing, OnlyAVisibleChangeDrawsAndOnlyChangedTextIsRasterised) {
    Label& label = addAt<Label>({100, 100}, "欢乐豆 100");
    Node& hiddenPanel = scene.add();
    Label& hiddenLabel = hiddenPanel.add<Label>("隐藏");
    hiddenPanel.setVisible(false);
    EXPECT_TRUE(screen.draw());

    // Equal text, an equal position and a change below a hidden node leave the screen as it was,
    // so nothing may be drawn even after a second of frames.
    label.setText("欢乐豆 100");
    label.setPosition({100, 100});
    hiddenLabel.setText("还是隐藏");
    runFor(1);
    EXPECT_FALSE(screen.draw());

    label.setPosition({200, 100});
    EXPECT_TRUE(screen.draw());
    // The move reuses the text's pixels. The single upload also shows that the hidden label was
    // not rasterised.
    EXPECT_EQ(screen.painter().uploadCount(), 1);
    label.setText("欢乐豆 200");
    EXPECT_TRUE(screen.draw());
    EXPECT_EQ(screen.painter().uploadCount(), 2);
    label.removeFromParent();
    EXPECT_TRUE(screen.draw());
}

TEST_F(Drawing, RepaintingOnlyWhatChangedGivesThePixelsOfAWholeFrame) {
    constexpr int kWidth = 400;
    constexpr int kHeight = 225;
    writePicture("flag.png", 90, 60, {kRed, Color{0, 255, 0, 128}, kBlue, kWhite});
    std::vector<Node*> nodes{&addAt<ColorLayer>({200, 200}, kGreen, Size{500, 300})};
    nodes[0]->setClipping(true);
    // Sprites with an even index go into the clipping layer and the others beside it, so changes
    // meet both cut and uncut nodes.
    for (int i = 0; i < 8; ++i) nodes.push_back(&(i % 2 ? scene : *nodes[0]).add<Sprite>("flag.png"));
    nodes.push_back(&scene.add<Label>("欢乐豆", 80));

    // The fixed seed makes a failing frame come up again in the next run.
    std::mt19937 random(1);
    // Gives tenths from 0 to just below the bound. For 256 the highest is 255.9, which still fits
    // the byte used for opacity.
    const auto upTo = [&](unsigned most) { return static_cast<float>(random() % (most * 10)) / 10; };
    const std::function<void(Node&)> changes[] = {
        [&](Node& node) {
            node.setPosition({upTo(700), upTo(500)});
        },
        [&](Node& node) { node.setScale(0.5f + upTo(3)); },
        [&](Node& node) { node.setRotation(node.rotation() == 0 ? upTo(360) : 0); },
        [&](Node& node) { node.setOpacity(static_cast<std::uint8_t>(upTo(256))); },
        [&](Node& node) { node.setZOrder(static_cast<int>(upTo(3))); },
        [&](Node& node) { node.setVisible(upTo(4) > 1); },
    };
    Offscreen inParts(kWidth, kHeight);
    Offscreen whole(kWidth, kHeight);
    for (int frame = 0; frame < 150; ++frame) {
        for (int i = 0; i <= frame % 3; ++i) changes[random() % std::size(changes)](*nodes[random() % nodes.size()]);
        inParts.draw();
        // Both screens show the same director, and the first draw may have used up the change.
        // Marking it again and forgetting the screen forces the second one to paint the whole
        // frame.
        director.markDirty();
        whole.painter().forgetScreen();
        whole.draw();
        for (int i = 0; i < kWidth * kHeight; ++i) {
            const auto [y, x] = std::div(i, kWidth);
            if (inParts.pixel(x, y) != whole.pixel(x, y)) FAIL() << "frame " << frame << " at " << x << ", " << y;
        }
    }
}

// The screen's own surface takes translucent fills directly; they must come out as the renderer would paint them.
TEST_F(Drawing, TranslucentFillsGiveTheRenderersOwnPixels) {
    writePicture("flag.png", 90, 60, {kRed, Color{0, 255, 0, 128}, kBlue, kWhite});
    addAt({200, 200}, "flag.png").setScale(8);
    std::mt19937 random(7);
    for (int i = 0; i < 40; ++i) {
        const auto byte = [&] { return static_cast<std::uint8_t>(random()); };
        addAt<ColorLayer>({static_cast<float>(random() % 300), static_cast<float>(random() % 200)},
                          Color{byte(), byte(), byte(), byte()}, Size{150, 100})
            .setRotation(i % 8 == 0 ? 30 : 0);
    }
    // The same scene is painted here through SDL's software renderer alone, as the reference for
    // the screen's result.
    const Surface byRenderer = makeSurface(1280, 720);
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(byRenderer.get()),
                                                                          SDL_DestroyRenderer);
    Painter painter(*renderer);
    Canvas canvas(director.viewSize(), painter.screenSize());
    director.draw(canvas);
    painter.paint(canvas.takeMarks(), 1);
    screen.draw();

    const auto pixels = pixelsOf(*byRenderer);
    for (int i = 0; i < 1280 * 720; ++i) {
        const auto [y, x] = std::div(i, 1280);
        if (screen.pixel(x, y) != Color::hex(pixels[i])) FAIL() << "at " << x << ", " << y;
    }
}

TEST_F(Drawing, PixelsThatHaveNotBeenDrawnForAWhileAreFreedAndComeBack) {
    VirtualClock clock;
    useClock(&clock);
    writePicture("page.png", 10, 10, {kRed});
    Sprite& page = addAt({5, 5}, "page.png");
    // Pairs the seconds spent hidden with the uploads expected so far: after 0 and 1 seconds the
    // pixels are still kept, after 60 they have to be uploaded again.
    for (const auto& [secondsHidden, uploads] : {std::pair{0, 1}, {1, 1}, {60, 2}}) {
        page.setVisible(false);
        clock.advance(secondsHidden);
        EXPECT_EQ(at(5, 5), kBlack);
        page.setVisible(true);
        EXPECT_EQ(at(5, 5), kRed);
        EXPECT_EQ(screen.painter().uploadCount(), uploads);
    }
    // The clock is a local of this test, so it must be detached before it goes out of scope.
    useClock(nullptr);
}

TEST_F(Drawing, TextIsInkedInsideItsLabelWithItsOutlineAround) {
    addAt<Label>({100, 100}, "十", TextStyle{.fontSize = 80, .color = kRed, .outlineColor = kBlue, .outlineWidth = 4});
    // The points run outwards from the upright stroke, below the bar: ink at 100, the outline at
    // 105, and nothing at 115.
    EXPECT_EQ(at(100, 80), kRed);
    EXPECT_EQ(at(105, 80), kBlue);
    EXPECT_EQ(at(115, 80), kBlack);
}

}  // namespace
}  // namespace engine
