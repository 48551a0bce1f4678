/*
 * Drives touches, wheel turns and keys through the director's dispatchers and compares what the
 * nodes heard, in order. Targets are built by addTarget, whose listeners write the node's name and
 * the event to the shared `events` list. A tap shows up as "ended" alone, since nothing is noted
 * for its beginning. A call to takeEvents between steps lets one test check several touches in
 * turn.
 */
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Input : public Stage {
protected:
    /// A 100 x 100 node at its parent's origin, which notes what it hears.
    Node& addTarget(Node& parent, const std::string& name, TouchListener listener = {}) {
        Node& node = parent.add();
        node.setSize({100, 100});
        // The inner lambda owns its `say`, so the listener can outlive this call; only `hear`
        // itself refers to the parameters. The three assignments below replace whatever the caller
        // put in those fields, while swallowing, priority, stealing and wheel settings pass
        // through.
        const auto hear = [&](const char* event) { return [say = note(name + event)](const Touch&) { say(); }; };
        listener.moved = hear(" moved");
        listener.ended = hear(" ended");
        listener.cancelled = hear(" cancelled");
        node.listen(std::move(listener));
        return node;
    }

    TouchDispatcher& touches = director.touches();
};

TEST_F(Input, FixedPrioritiesSurroundTheScenesOrderFrontFirst) {
    addTarget(scene, "late", {.swallows = false, .priority = 1});
    addTarget(scene, "raised", {.swallows = false}).setZOrder(5);
    Node& parent = addTarget(scene, "parent", {.swallows = false});
    addTarget(parent, "child", {.swallows = false});
    addTarget(parent, "behind", {.swallows = false}).setZOrder(-1);
    // A fixed priority takes a node out of the scene's order: below 0 it hears before the scene
    // and above 0 after it, and being hidden does not silence it. The rest go by z order, with a
    // child ahead of its parent unless its own z order is negative.
    addTarget(scene, "early", {.swallows = false, .priority = -1}).setVisible(false);

    touches.tap({50, 50});
    EXPECT_THAT(events, ElementsAre("early ended", "raised ended", "child ended", "parent ended", "behind ended",
                                    "late ended"));
}

TEST_F(Input, TheFrontNodeSwallowsUnlessHiddenOrClippedAway) {
    Node& back = addTarget(scene, "back");
    Node& window = scene.add<ClipNode>(Rect{0, 0, 50, 100});
    Node& front = addTarget(window, "front");

    EXPECT_EQ(touches.targetAt({20, 20}), &front);
    // The clip ends at x = 50, so at 70 the front node cannot be hit although it reaches to 100.
    // At 170 both targets are passed.
    EXPECT_EQ(touches.targetAt({70, 20}), &back);
    EXPECT_EQ(touches.targetAt({170, 20}), nullptr);
    touches.tap({20, 20});
    window.setVisible(false);
    touches.tap({20, 20});
    EXPECT_THAT(events, ElementsAre("front ended", "back ended"));
}

TEST_F(Input, AnAncestorStealsADragAndHearsTheWheel) {
    // The list claims the touch once it is more than 10 from its start. The move to 55 is 5 away
    // and stays with the button; the move to 70 is 20 away, so the button is cancelled and the
    // list hears that same move.
    Node& list = addTarget(scene, "list",
                           {.steals = [](const Touch& touch) { return (touch.location - touch.start).length() > 10; },
                            .wheel = [say = note("list wheel")](Vec2) { return say(), true; }});
    addTarget(list, "button");

    touches.begin({50, 50});
    touches.move({50, 55});
    touches.move({50, 70});
    touches.end({50, 70});
    touches.wheel({50, 50}, {0, 1});
    addTarget(scene, "dialog");
    // The dialog has no wheel listener, yet it covers the list, so this second turn of the wheel
    // is not passed down to it.
    touches.wheel({50, 50}, {0, 1});
    EXPECT_THAT(events, ElementsAre("button moved", "button cancelled", "list moved", "list ended", "list wheel"));
}

TEST_F(Input, ASceneChangeCancelsTheTouchAndTakesTheKeyboard) {
    Node& field = addTarget(scene, "field");
    director.keyboard().focus(
        field, {.text = [this](std::string_view text) { events.emplace_back(text); }, .blurred = note("blurred")});
    director.keyboard().type("你好");
    touches.begin({50, 50});
    director.pushScene(std::make_unique<Scene>());
    // The pushed scene takes over in this step, which cancels the touch first and then blurs the
    // field. The end, the tap and the typing that follow reach nobody.
    director.step();
    touches.end({50, 50});
    touches.tap({50, 50});
    director.keyboard().type("unheard");
    EXPECT_THAT(events, ElementsAre("你好", "field cancelled", "blurred"));
}

TEST_F(Input, ADialogThatOpensOrClosesDuringATouchLeavesItActingOnNothing) {
    Node& button = addTarget(scene, "button");
    touches.begin({50, 50});
    Node& dialog = addTarget(scene, "dialog");
    // The dialog now lies over the point of the touch, so the button is cancelled. The dialog does
    // not inherit the touch either: it hears neither this move nor the end.
    touches.move({55, 50});
    touches.end({55, 50});
    EXPECT_THAT(takeEvents(), ElementsAre("button cancelled"));

    touches.begin({50, 50});
    dialog.setVisible(false);
    touches.move({55, 50});
    touches.end({55, 50});
    EXPECT_THAT(takeEvents(), ElementsAre("dialog cancelled"));

    // What lies over it elsewhere, or inside it, leaves it alone.
    addTarget(scene, "elsewhere").setPosition({200, 0});
    touches.begin({50, 50});
    // The new node is in front of the button at the touched point, but it belongs to the button's
    // own branch and so does not count as covering it.
    addTarget(button, "inside");
    touches.end({50, 50});
    EXPECT_THAT(takeEvents(), ElementsAre("button ended"));
}

}  // namespace
}  // namespace engine
