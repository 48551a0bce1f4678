/*
 * Loads a texture, a sprite sheet and an animation through one stack object and checks that its
 * end takes them out of the shared caches, while a copy of the animation stays usable.
 */
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/TextureCache.h"
#include "engine/window/Offscreen.h"
#include "runtime/util/stackCacheUtils.h"

namespace {

using namespace engine;

TEST(StackCacheUtilsTest, EmptiesTheCachesOfWhatItLoadedAndLeavesItUsable) {
    const TempFolder folder;
    Files::shared().configure(folder.path(), folder.path());
    Offscreen(4, 4).savePng(folder.path() + "a.png");
    // The files build on one another: the sheet names the picture, and the animation names the
    // sheet's frame, so the sheet is loaded before the animation.
    writeFileAtomically(folder.path() + "a.plist",
                        R"(<sheet texture="a.png"><frame name="f" x="0" y="0" w="2" h="2"/></sheet>)");
    writeFileAtomically(folder.path() + "a.xml", R"(<animation delay="0.5"><frame name="f"/></animation>)");

    Animation animation;
    {
        // The inner block ends this object's life before the caches are checked.
        stackCacheUtils stack;
        EXPECT_TRUE(stack.tempCacheTexture2D("a.png"));
        stack.tempCachePlist("a.plist");
        stack.tempCacheAnimation("a.xml");
        animation = AnimationCache::shared().find("a.xml").value();
    }
    EXPECT_FALSE(TextureCache::shared().find("a.png"));
    EXPECT_FALSE(SpriteFrameCache::shared().find("f"));
    EXPECT_FALSE(AnimationCache::shared().find("a.xml"));
    EXPECT_EQ(animation.secondsPerFrame, 0.5f);
    // The copied frames still hold their texture, so its pixels outlive the cache entry.
    EXPECT_TRUE(animation.frames.at(0).texture->pixels(1));
}

}  // namespace
