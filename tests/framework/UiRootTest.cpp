/*
 * Checks the helpers that a screen's root UI offers, and the paged scroll view and the switch that
 * are used with it. A test works on a root UI in the running scene with one panel in it, taps or
 * drags with the simulated finger, plays some frames and looks at what is visible. The paged tests
 * add a scroll view to that same root.
 */
#include "engine/graphics/Sprite.h"
#include "framework/ui/myScrollView.h"
#include "framework/ui/switchBtn.h"
#include "framework/ui/uiRoot.h"
#include "tests/framework/OnScreen.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class UiRoot : public OnScreen {
protected:
    static Widget& addBox(Node& parent, Vec2 centre) {
        Widget& box = parent.add<Widget>();
        box.setSize({100, 100});
        box.setPosition(centre);
        return box;
    }

    // Declared before m_panel because members are built in this order and the panel needs its
    // parent. The base constructor has already made the scene.
    uiRoot& m_ui = scene().addChild(uiRoot::create<uiRoot>());
    Widget& m_panel = addBox(m_ui, {100, 100});
};

TEST_F(UiRoot, IsTheRootOfItsLayoutAndHearsItsCallbacksByName) {
    // Notes the names from the layout as they come in; a click also notes its sender, so the test
    // sees that the right widget was passed.
    struct Form : uiRoot {
        bool OnCreate() override { return loadLayout("FormReader", "Form.csb"); }
        void onTouch(Widget&, TouchPhase, const std::string& name) override { heard.push_back(name); }
        void onClicked(Widget& sender, const std::string& name) override {
            heard.push_back(sender.name() + ':' + name);
        }
        void onEvent(Widget&, WidgetEvent, const std::string& name) override { heard.push_back(name); }
        std::vector<std::string> heard;
    };
    Files::shared().setSearchPaths({m_writable.path()});
    // Form.csb does not exist yet, so loadLayout() fails, OnCreate() returns false and no object
    // comes out.
    EXPECT_EQ(uiRoot::create<Form>(), nullptr);

    writeFileAtomically(m_writable.path() + "Form.csb", R"(<layout class="Form">
        <checkbox name="box" at="0 0 500 500" size="0 0 80 80" click="clicked" touch="touched" event="ticked"/>
    </layout>)");
    const Form& form = scene().addChild(uiRoot::create<Form>());
    finger().tap(form.get("box").worldRect().centre());
    // One tap is two touch phases, hence "touched" twice. The order of the callbacks is left open.
    EXPECT_THAT(form.heard, testing::UnorderedElementsAre("touched", "touched", "ticked", "box:clicked"));
}

TEST_F(UiRoot, ShowsOneNodeAloneAmongItsSiblings) {
    Widget& other = addBox(m_ui, {});
    uiRoot::showTheNode(&other, uiRoot::SHOW_OFF);
    // Both shows the node and hides its siblings, here the panel.
    uiRoot::showTheNode(&other, uiRoot::SHOW_ALONE);
    EXPECT_TRUE(other.isVisible());
    EXPECT_FALSE(m_panel.isVisible());
}

TEST_F(UiRoot, HidingSoonStartsOverAndLeavesTheNodeOpaque) {
    uiRoot::rigistNodeToHideSoon(m_panel, 1, true);
    // The panel waits 1 s and then fades for 0.5 s, so at 1.25 s it is half faded, at about 128.
    play(1.25);
    EXPECT_NEAR(m_panel.opacity(), 128, 2);
    uiRoot::rigistNodeToHideSoon(m_panel, 1, true);
    EXPECT_EQ(m_panel.opacity(), 255);
    // The second call came at 1.25 s. Had the first countdown gone on, the panel would have
    // vanished 0.25 s later; now it goes 1.5 s after the restart.
    play(1.4);
    EXPECT_TRUE(m_panel.isVisible());
    play(0.2);
    EXPECT_FALSE(m_panel.isVisible());
    EXPECT_EQ(m_panel.opacity(), 255);
}

TEST_F(UiRoot, ATouchOutsideHidesThePanelOnceAndStillReachesItsButton) {
    int clicks = 0;
    addBox(m_ui, {500, 500}).setClickCallback([&](Widget&) { ++clicks; });
    // With false, a touch on the panel itself does not hide it; with true, as further down, it
    // does.
    m_ui.rigistNodeToClickToHide(m_panel, false);
    finger().tap({100, 100});
    EXPECT_TRUE(m_panel.isVisible());
    finger().tap({500, 500});
    EXPECT_FALSE(m_panel.isVisible());
    EXPECT_EQ(clicks, 1);

    m_panel.setVisible(true);
    // The registration was used up by the first hiding, so the same tap now leaves the panel
    // alone.
    finger().tap({500, 500});
    EXPECT_TRUE(m_panel.isVisible());
    m_ui.rigistNodeToClickToHide(m_panel, true);
    finger().tap({100, 100});
    EXPECT_FALSE(m_panel.isVisible());
}

TEST_F(UiRoot, APendingClickToHideOutlivesNeitherTheVisitNorTheNode) {
    m_ui.rigistNodeToClickToHide(m_panel, true);
    // Leaving the scene drops the registration, even though it is entered again before the next
    // step.
    m_director.pushScene(std::make_unique<Scene>());
    m_director.popScene();
    m_director.step();

    Widget& doomed = addBox(m_ui, {});
    m_ui.rigistNodeToClickToHide(doomed, true);
    doomed.removeFromParent();
    m_director.step();
    // Were a registration still in force, this tap would hide the panel or reach for the node that
    // was removed.
    finger().tap({500, 500});
    EXPECT_TRUE(m_panel.isVisible());
}

TEST_F(UiRoot, AnAnimationRunsToTheFirstGapAndPutsThePictureBack) {
    SpriteFrameCache::shared().addSheet("sheet/bigCard.plist");
    // The sheet has no bigCard_e04.png, and without a first frame there is no animation.
    EXPECT_FALSE(uiRoot::getAnimationFromPlistItem("bigCard_e", "%02d.png", 4, 0.1f));

    Sprite& sprite = m_ui.add<Sprite>("bigCard_a01.png");
    // Starts at number 2 and stops before the missing 4, so it has two frames of 0.1 s. The looks
    // at 0.05, 0.15 and 0.25 s find the first, the second and the restored picture.
    sprite.run(uiRoot::getAnimationFromPlistItem("bigCard_e", "%02d.png", 2, 0.1f).value());
    std::vector<std::string> seen;
    for (double seconds : {0.05, 0.1, 0.1}) {
        play(seconds);
        seen.push_back(sprite.imageName());
    }
    EXPECT_THAT(seen, ElementsAre("bigCard_e02.png", "bigCard_e03.png", "bigCard_a01.png"));
}

TEST_F(UiRoot, ASwitchSwapsItsButtonsPicture) {
    // The switch takes its pictures from this sheet.
    SpriteFrameCache::shared().addSheet("sheet/common.plist");
    Button& button = m_ui.add<Button>();
    const auto toggle = switchBtn::createWitchBtn(button);
    EXPECT_TRUE(toggle->getIsSwitchOn());
    toggle->setSwitchOff();
    EXPECT_FALSE(toggle->getIsSwitchOn());
    EXPECT_EQ(button.imageName(), "switch_off.png");
}

// Three pages of 300 in a content 900 wide, seen through a view of 400, so the view can scroll by
// 900 - 400 = 500 at most.
class PagedView : public UiRoot {
protected:
    PagedView() {
        auto pages = std::make_unique<Node>();
        pages->setSize({900, 300});
        for (float x : {150, 450, 750}) addBox(*pages, {x, 150});
        // Taken before the move, as the view owns the pages afterwards.
        m_pPages = pages.get();
        m_pView = &m_ui.addChild(myScrollView::create({400, 300}, 300, std::move(pages)));
        // Puts the view's lower left corner at the origin, so that taps can use the view's own
        // coordinates.
        m_pView->setAnchor({});
    }

    Node* m_pPages;
    myScrollView* m_pView;
};

TEST_F(PagedView, SettlesOnTheNearestPageWithinItsContent) {
    // Pages start at 0, 300 and 600. A drag of 200 is nearer to 300 than to 0, and 420 is nearer
    // to 300 than to 600. 480 would go to 600 but is held at the limit of 500, and -40 at 0.
    for (const auto& [dragged, settled] : {std::pair{-40, 0}, {100, 0}, {200, 300}, {420, 300}, {480, 500}}) {
        m_pView->scrollTo({});
        finger().begin({390, 20});
        finger().move({390.0f - static_cast<float>(dragged), 20});
        finger().end({390.0f - static_cast<float>(dragged), 20});
        play(1);
        EXPECT_EQ(m_pView->scrolled().x, settled) << dragged;
    }
}

TEST_F(PagedView, AheadOfItsItemsItLetsThroughOnlyThoseOfIgnoredMenus) {
    int clicks = 0;
    myScrollView::getTouchItem(*m_pPages, {150, 150})->setClickCallback([&](Widget&) { ++clicks; });
    // Puts the view ahead of the boxes, so a tap no longer reaches them unless their parent is on
    // the ignore list.
    m_pView->setTouchEnabledWithPriority(-1);
    // clicks adds up over the rounds: the tap gets through in the second one alone, so the third
    // still expects 1.
    for (const auto& [ignored, expected] : {std::pair{false, 0}, {true, 1}, {false, 1}}) {
        m_pView->addIgnoreNode(*m_pPages, ignored);
        finger().tap({150, 150});
        EXPECT_EQ(clicks, expected);
    }
}

}  // namespace
