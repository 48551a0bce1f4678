/*
 * Covers the node tree: lookup by path, transforms, cloning, reparenting, removal during a
 * callback, and timers. The tests build small trees under the fixture's scene, step the director
 * to let actions and timers run, and read `events` or the list of missing things. Much of it
 * concerns lifetime: what a handle, an action or a timer does once its node has moved or gone.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Missing.h"
#include "engine/text/Label.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Nodes = Stage;

template <class T = Node>
T& addNamed(Node& parent, std::string name) {
    T& child = parent.add<T>();
    child.setName(std::move(name));
    return child;
}

TEST_F(Nodes, APathPrefersDirectChildrenAndSkipsDeadEnds) {
    Node& emptyPanel = addNamed(scene, "panel");
    Node& deepTitle = addNamed(emptyPanel, "title");
    Node& title = addNamed(scene, "title");
    // This label sits in a second "panel", below unnamed nodes at both levels. The lookup of
    // "panel/text" must give up on the first panel, which has no such child, and pass through the
    // unnamed ones.
    Label& label = addNamed<Label>(addNamed(scene.add(), "panel").add(), "text");

    EXPECT_EQ(scene.find("title"), &title);
    EXPECT_EQ(scene.find("panel/title"), &deepTitle);
    EXPECT_EQ(scene.find<Label>("panel/text"), &label);
    // A node of the right name but the wrong type is no match. A failed find is not reported as
    // missing, unlike a failed get.
    EXPECT_EQ(scene.find<Label>("title"), nullptr);
    EXPECT_THAT(takeMissing(), ElementsAre());
}

TEST_F(Nodes, AMissingNodeIsReportedAndItsStandInIsHarmless) {
    Label& standIn = scene.get<Label>("panel/absent");
    standIn.setText("lost");
    standIn.reparent(scene);
    standIn.removeFromParent();
    runFor(0.1f);

    EXPECT_EQ(standIn.text(), "lost");
    EXPECT_EQ(scene.childCount(), 0u);
    EXPECT_THAT(takeMissing(), ElementsAre("node panel/absent"));
}

TEST_F(Nodes, AnchorScaleAndClockwiseRotationMapToTheWorldAndBack) {
    Node& parent = scene.add();
    parent.setPosition({100, 100});
    parent.setScale(2);
    Node& child = parent.add();
    child.setSize({40, 20});
    child.setAnchor(kCentreAnchor);
    child.setPosition({50, 0});
    child.setRotation(90);

    // The anchor lies at 100 + 2 * 50 = 200 across and 100 up. The right edge is 20 from it;
    // turned clockwise that points down, and the parent's scale doubles it, giving (200, 60).
    const Vec2 rightEdge = child.toWorld({40, 10});
    EXPECT_LT((rightEdge - Vec2{200, 60}).length(), 0.01f);
    EXPECT_LT((child.toLocal({220, 100}) - Vec2{20, 20}).length(), 0.01f);
    EXPECT_NEAR(child.worldRect().height, 80, 0.01f);
    // 35 up is 17.5 in the child's units, within its half width of 20. The next point is as far to
    // the side, where the half height is only 10.
    EXPECT_TRUE(child.hitTest({200, 135}));
    EXPECT_FALSE(child.hitTest({235, 100}));
    // A scale of 0 has no inverse to map the point back with, and the answer must then be a plain
    // miss.
    child.setScale({0, 1});
    EXPECT_FALSE(child.hitTest({200, 100}));
}

TEST_F(Nodes, ACloneIsDeepAndIndependentAndHasNoActions) {
    Node& row = addNamed(scene, "row");
    addNamed<Label>(row, "name").setText("first");
    row.setOpacity(7);
    row.run(removeSelf());

    Node& twin = scene.addChild(row.clone());
    row.get<Label>("name").setText("second");
    // The row's action removes it in this step. Finding the twin under the same name shows that
    // the original has gone and that the action was not copied.
    director.step();

    EXPECT_EQ(scene.find("row"), &twin);
    EXPECT_EQ(twin.opacity(), 7);
    EXPECT_EQ(twin.get<Label>("name").text(), "first");
}

TEST_F(Nodes, ReparentingKeepsHandlesAndActions) {
    Node& first = scene.add();
    const NodeRef<> card = first.add();
    card->run(after(0.5f, note("landed")));
    card->reparent(scene.add());
    // The card has left this parent, so removing it neither kills the card nor stops its action.
    first.removeFromParent();
    runFor(0.5f);

    EXPECT_TRUE(card);
    EXPECT_THAT(events, ElementsAre("landed"));
}

TEST_F(Nodes, ABranchRemovedFromItsOwnCallbackFallsSilentAtOnce) {
    for (const CallbackSource& trigger : callbackSources()) {
        Node& panel = scene.add();
        Node& node = panel.add();
        const NodeRef<> handle = node;
        trigger(node, [&] {
            node.run(call(note("action")));
            node.scheduleOnce("later", 0, note("timer"));
            director.post(node, note("posted"));
            panel.removeFromParent();
            // The handle is already empty, but the node itself lives until the frame ends, so a
            // callback may go on using it after the removal.
            node.setName("still there until the frame ends");
            events.push_back(handle ? "alive" : "gone");
        });
        runFor(0.1f);
        EXPECT_THAT(takeEvents(), ElementsAre("gone"));
    }
}

TEST_F(Nodes, TimersKeepTimeAndCanBeReplacedFromTheirOwnCallback) {
    Node& node = scene.add();
    node.schedule("tick", 1, note("tick"));
    runFor(1 - kFrameSeconds);
    EXPECT_THAT(events, ElementsAre());
    runFor(kFrameSeconds);
    EXPECT_THAT(takeEvents(), ElementsAre("tick"));

    node.pause();
    runFor(5);
    node.resume();
    // One long step makes up for each interval it spans: 2.5 seconds hold two ticks. The five
    // paused seconds add none.
    director.step(2.5f);
    EXPECT_THAT(takeEvents(), ElementsAre("tick", "tick"));

    // Scheduling under a name already in use replaces that timer, here while its own callback is
    // running. The new one starts counting afterwards and so does not fire within the same step.
    node.schedule("tick", 1, [&] { node.scheduleOnce("tick", 1, note("once")); });
    director.step(1);
    EXPECT_THAT(events, ElementsAre());
    runFor(3);
    EXPECT_THAT(events, ElementsAre("once"));
    EXPECT_FALSE(node.isScheduled("tick"));
}

}  // namespace
}  // namespace engine
