/*
 * Writes small XML layouts to a temporary folder, loads them through the shared LayoutLoader and
 * checks the nodes, callbacks and timelines that result. The fixture's Root serves as reader, as
 * callback handler and as the node that is built into. Positions and sizes are given as shares of
 * the parent followed by an offset, and the tests resize the window to tell the two apart.
 */
#include "engine/base/Files.h"
#include "engine/base/Missing.h"
#include "engine/base/TempFolder.h"
#include "engine/layout/LayoutLoader.h"
#include "tests/engine/widgets/WidgetStage.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Returning itself from rootNode makes the loader fill this very node, so the tests can look up
// loaded children on it. The callbacks copy the name they were asked for, as they run long after
// the lookup, and add one word each to `heard`.
struct Root : Node, LayoutCallbackHandler, NodeReader {
    Node* rootNode() override { return this; }
    Widget::TouchCallback onLocateTouchCallback(const std::string& name) override {
        return [=, this](Widget&, TouchPhase) { heard += "touch:" + name + " "; };
    }
    Widget::ClickCallback onLocateClickCallback(const std::string& name) override {
        return [=, this](Widget&) { heard += "click:" + name + " "; };
    }
    Widget::EventCallback onLocateEventCallback(const std::string& name) override {
        return [=, this](Widget&, WidgetEvent) { heard += "event:" + name + " "; };
    }

    std::string heard;
};

class LayoutLoaderTest : public WidgetStage {
protected:
    LayoutLoaderTest() {
        Files::shared().configure(folder.path(), folder.path());
        // The name is the layout's class with "Reader" after it: load writes class Main by
        // default, so this is the reader it finds.
        LayoutLoader::shared().registerReader("MainReader", [this] { return &root; });
    }

    Node* load(const std::string& body, const std::string& className = "Main") {
        // Each load overwrites the same file, so several loads in one test give the loader
        // different contents under one name.
        writeFileAtomically(folder.path() + "a.csb", "<layout class='" + className + "'>" + body + "</layout>");
        return LayoutLoader::shared().load("a.csb");
    }

    TempFolder folder;
    Root& root = scene().add<Root>();
};

TEST_F(LayoutLoaderTest, BuildsIntoTheReadersRootAndBindsCallbackNames) {
    EXPECT_EQ(load(R"(<panel size="1 1 0 0" touch="cover">
                          <button at="0 0 100 100" size="0 0 50 50" click="ok"/>
                          <checkbox at="0 0 200 100" size="0 0 50 50" event="tick"/>
                      </panel>)"),
              &root);
    // The first two taps are taken by the button and the checkbox. The third, at 300, misses both
    // and falls to the panel, which hears its beginning and its end; hence "touch:cover" twice.
    for (const float x : {100, 200, 300}) finger.tap({x, 100});
    EXPECT_EQ(root.heard, "click:ok event:tick touch:cover touch:cover ");
}

TEST_F(LayoutLoaderTest, SharesFollowTheWindowExceptWhereCodeHasTakenOver) {
    load(R"(<panel size="1 1 0 -20">
                <node name="free" at="0.5 1 0 -40"/><node name="moved" at="0.5 1 0 -40"/>
                <scroll size="0 0.5 100 0" inner="1 0 0 900"><node name="top" at="0 1 0 0"/></scroll>
            </panel>)");
    // A position set by code ends the following for this node, so it keeps y = 7 at each height.
    root.get("moved").setPosition({640, 7});
    for (const int height : {720, 960, 640}) {
        director.setScreenSize(1280, height);
        // The panel is 20 shorter than the window, and the node sits 40 below its top: at 720 that
        // is 700 - 40 = 660. The scroll view takes half of the panel, so its top is at 350.
        EXPECT_EQ(root.get("free").position(), (Vec2{640, height - 60.0f}));
        EXPECT_EQ(root.get("moved").position(), (Vec2{640, 7}));
        EXPECT_EQ(root.get("top").toWorld({}).y, (height - 20.0f) / 2);
    }
}

TEST_F(LayoutLoaderTest, WhatIsMissingOrDamagedIsReportedAndSkipped) {
    // The unclosed tag spoils the whole file, and a class without a reader also gives null. In the
    // third load the damage stays local: the unknown tag makes no node, and the image is built
    // despite its bad attributes.
    EXPECT_EQ(load("<node>"), nullptr);
    EXPECT_EQ(load("<node/>", "Other"), nullptr);
    EXPECT_EQ(load(R"(<dial/><image name="kept" image="gone.png" at="1 nan" tint="x"/>)"), &root);
    EXPECT_EQ(root.childCount(), 1u);
    EXPECT_THAT(takeMissing(), ElementsAre("file a.csb", "node OtherReader", testing::EndsWith(" gone.png")));
}

TEST_F(LayoutLoaderTest, ATimelineMovesEachPropertyBetweenItsOwnKeys) {
    load(R"(<node name="coin" hidden="true"/>
            <timeline fps="20"><track node="coin">
                <key frame="0" at="0 0" hidden="false"/><key frame="5" opacity="100"/>
                <key frame="20" at="200 -100" hidden="true"/>
            </track></timeline>)");
    const Node& coin = root.get("coin");
    root.run(LayoutLoader::createTimeline("a.csb").play(0, 20));
    // The track lasts 20 frames at 20 per second, so this is halfway. The key at frame 5 holds
    // opacity alone and does not split the movement, which gives x near 100. Visibility does not
    // blend: it switches at its key.
    wait(30);
    EXPECT_NEAR(coin.position().x, 100, 4);
    EXPECT_EQ(coin.opacity(), 100);
    EXPECT_TRUE(coin.isVisible());
    wait(31);
    EXPECT_EQ(coin.position(), (Vec2{200, -100}));
    EXPECT_FALSE(coin.isVisible() || root.hasActions());
}

}  // namespace
}  // namespace engine
