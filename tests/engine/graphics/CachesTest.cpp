/*
 * Checks what the texture and sheet caches accept, report and let go. Pictures and sheets are
 * written into the test's package, some of them damaged or misleading, and then loaded through
 * sprites or the caches. Failures are read back with takeMissing(), which also empties the record
 * for the next check.
 */
#include "engine/base/Missing.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/window/Offscreen.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Caches = Stage;

TEST_F(Caches, SizesComeFromPngAndJpegHeadersInFilesAndInMemory) {
    for (const std::string name : {"a.png", "a.jpg"}) {
        writePicture(name, 300, 17, {kRed});
        EXPECT_EQ(Sprite(name).size(), (Size{300, 17})) << name;
        TextureCache::shared().addFromMemory("downloaded", *Files::shared().read(name));
        EXPECT_EQ(Sprite("downloaded").size(), (Size{300, 17})) << name;
    }
}

TEST_F(Caches, DamagedPicturesAreReportedAndSkipped) {
    writePicture("whole.png", 64, 64, {kRed, kBlue});
    std::string bytes = *Files::shared().read("whole.png");
    // Sixty bytes hold the whole PNG header but not all the pixels. The size can therefore be
    // read, and the damage shows only when drawing decodes the picture, which is why this file is
    // reported last though it is added first.
    write("cut.png", bytes.substr(0, 60));
    write("text.png", "<html>404</html>");
    // Byte 16 is the highest byte of the width, after the signature of 8 and the chunk's length
    // and type of 4 each. The width becomes more than two thousand million.
    write("huge.png", bytes.replace(16, 1, "\x7f"));
    for (const char* name : {"cut.png", "text.png", "huge.png", "absent.png"}) scene.add<Sprite>(name);

    Offscreen().draw();
    EXPECT_THAT(takeMissing(), ElementsAre("file text.png", "file huge.png", "frame absent.png", "file cut.png"));
}

TEST_F(Caches, APictureThatLiesAboutItsSizeIsNotDecoded) {
    using namespace std::string_literals;
    writePicture("a.png", 300, 300, {kRed});
    writePicture("a.jpg", 300, 300, {kRed});
    const std::string png = *Files::shared().read("a.png");
    const std::string jpeg = *Files::shared().read("a.jpg");
    const std::string frameOf257 = "\xFF\xC0\x01\x01\x08\x01\x01\x01\x01";
    const std::string disguises[] = {
        // A chunk that reads like a header of 8 x 8, before the real one.
        png.substr(0, 8) + "\0\0\0\x08hide\0\0\0\x08\0\0\0\x08sum."s + png.substr(8),
        // A marker without a length, which seems to cover the real header.
        ("\xFF\xD8\xFF\xD0\x7F\x02" + jpeg.substr(2) + std::string(0x7F00, '\0')).substr(0, 0x7F06) + frameOf257,
        // The last chunk claims 2 GB.
        png.substr(0, png.size() - 12) + "\x7F\xFF\xFF\xF0hide and more",
        "\xFF\xD8" + frameOf257 + R"(<svg width="300" height="300"></svg>)",
    };
    for (const std::string& bytes : disguises) {
        const auto picture = Picture::fromBytes("downloaded", bytes);
        // Either refusal will do: no picture at all, or a picture that yields no pixels. The
        // pointer difference names the failing entry by its index.
        EXPECT_FALSE(picture && picture->pixels(1)) << &bytes - disguises;
    }
}

TEST_F(Caches, ASheetCannotReachOutOfItsFolderOrItsTexture) {
    // This file really exists, so a refusal of the sheet that names it comes from the path and not
    // from an absent picture.
    writePicture("secret.png", 8, 8, {kRed});
    writePicture("d/own.png", 8, 8, {kRed});
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    for (const char* text : {R"(<sheet texture="../secret.png"/>)", R"(<sheet texture="own.png">)", "<sheet/>", ""}) {
        write("d/s.plist", text);
        EXPECT_FALSE(frames.addSheet("d/s.plist")) << text;
        EXPECT_THAT(takeMissing(), ElementsAre("file d/s.plist"));
    }

    // The texture is 8 wide: the first frame ends at 4 + 4 = 8 and fits, the second at 5 + 4 = 9
    // and does not. Bad frames are left out one by one, and the sheet still counts as loaded.
    write("d/s.plist", R"(<sheet texture="own.png"><frame name="in" x="4" y="0" w="4" h="8"/>
        <frame name="out" x="5" y="0" w="4" h="8"/><frame name="nan" x="nan" w="1" h="1"/><frame/></sheet>)");
    EXPECT_TRUE(frames.addSheet("d/s.plist"));
    EXPECT_TRUE(frames.find("in"));
    EXPECT_FALSE(frames.find("out"));
    EXPECT_FALSE(frames.find("nan"));
}

TEST_F(Caches, BackgroundLoadsReportInOrderAndOnlyToLivingOwners) {
    writePicture("a.png", 8, 8, {kRed});
    const auto load = [this](std::string name, Node& owner) {
        TextureCache::shared().loadInBackground(
            name, owner, [this, name](const TexturePtr& texture) { events.push_back(texture ? name : "failed"); });
    };
    Node& leaving = scene.add();
    load("a.png", leaving);
    load("absent.png", scene);
    load("a.png", scene);
    // Its load has been asked for but not reported, so the callback must be dropped together with
    // the owner.
    leaving.removeFromParent();
    director.finishBackgroundWork();
    // Finishing the work does not call back; the results wait for the next step, which delivers
    // them in the order of asking.
    EXPECT_THAT(events, ElementsAre());
    director.step();
    EXPECT_THAT(events, ElementsAre("failed", "a.png"));
}

TEST_F(Caches, OnlyWhatNoNodeShowsIsUnused) {
    for (const char* name : {"shown.png", "idle.png"}) writePicture(name, 8, 8, {kRed});
    TextureCache& textures = TextureCache::shared();
    scene.add<Sprite>("shown.png");
    // The returned texture is discarded at once, so nothing but the cache holds it.
    textures.load("idle.png");
    textures.removeUnused();
    EXPECT_TRUE(textures.find("shown.png"));
    EXPECT_FALSE(textures.find("idle.png"));
}

}  // namespace
}  // namespace engine
