/*
 * Checks how actions share out time, repeat, stop and keep their resources. Each test runs actions
 * on a node or on the scene, lets frames or chosen spans pass, and looks at the node or the noted
 * events.
 */
#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Actions = Stage;

TEST_F(Actions, ASequenceCarriesSpareTimeOverAndStartsEachPartFromWhereTheNodeIs) {
    Node& node = scene.add();
    node.run(sequence(delay(1), place({100, 0}), together(moveTo(2, {300, 0}), fadeOut(1)), call(note("done"))));

    // The delay takes 1 of the 1.5 seconds, and the rest is a quarter of the move, 100 + 200 / 4 =
    // 150, and half of the fade.
    director.step(1.5f);
    EXPECT_EQ(node.position(), (Vec2{150, 0}));
    EXPECT_EQ(node.opacity(), 127);
    director.step(1.4f);
    EXPECT_THAT(events, ElementsAre());
    director.step(0.1f);
    EXPECT_EQ(node.position(), (Vec2{300, 0}));
    EXPECT_THAT(events, ElementsAre("done"));
    EXPECT_FALSE(node.hasActions());
}

TEST_F(Actions, RelativeMovesAddUp) {
    Node& node = scene.add();
    node.setPosition({59, 82});
    node.run(moveBy(0.05f, {0, 20}));
    director.step();
    // The first move is still under way here, so the two overlap: 82 + 20 + 3 * 20 = 162.
    node.run(repeat(moveBy(0.05f, {0, 20}), 3));
    runFor(1);
    EXPECT_NEAR(node.position().y, 162, 1e-3);
}

TEST_F(Actions, RepeatsDoNotDriftAndAnInstantEndlessOneRunsOnceAFrame) {
    int beats = 0;
    int frames = 0;
    scene.run(repeatForever(after(0.025f, [&] { ++beats; })));
    scene.run(repeatForever(call([&] { ++frames; })));
    runFor(10);
    // A beat lasts one and a half frames. If the spare half were dropped, each would take two
    // frames and only 300 would fit.
    EXPECT_EQ(beats, 400);
    EXPECT_EQ(frames, 600);
}

TEST_F(Actions, StoppingByTagTakesEffectEvenInsideTheAction) {
    constexpr int kTag = 7;
    // Runs first and stops both actions with its tag: the rest of its own sequence, and the next
    // one before it has had a turn.
    scene.run(sequence(call([&] { scene.stopActions(kTag); }), call(note("rest of the sequence"))), kTag);
    scene.run(call(note("same tag")), kTag);
    scene.run(call(note("other tag")), kTag + 1);
    EXPECT_TRUE(scene.hasAction(kTag));
    runFor(1);
    EXPECT_THAT(events, ElementsAre("other tag"));
}

TEST_F(Actions, AnAnimationShowsEachFrameForItsTimeAndOutlivesItsSheet) {
    writePicture("fx/boom.png", 12, 8, {kRed});
    write("fx/boom.plist", R"(<sheet texture="boom.png">
        <frame name="1.png" x="0" y="0" w="4" h="4"/><frame name="2.png" x="4" y="0" w="8" h="8"/></sheet>)");
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    ASSERT_TRUE(frames.addSheet("fx/boom.plist"));
    const NodeRef<Sprite> sprite = scene.add<Sprite>();
    sprite->run(sequence(animate({{frames.find("1.png"), frames.find("2.png")}, 0.5f}), removeSelf()));
    // The animation must hold its frames itself from here on, since the cache no longer has them.
    frames.removeSheet("fx/boom.plist");

    runFor(0.4f);
    EXPECT_EQ(sprite->imageName(), "1.png");
    runFor(0.5f);
    EXPECT_EQ(sprite->size(), (Size{8, 8}));
    runFor(0.1f);
    EXPECT_FALSE(sprite);
}

}  // namespace
}  // namespace engine
