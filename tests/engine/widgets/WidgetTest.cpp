/*
 * Checks buttons, panels, check boxes, sliders and texts as a finger or code acts on them, and
 * when the screen needs drawing again. Clicks are read from `heard` and widget events from
 * `events`, in the order in which they came. Several tests set a value by code first and then
 * touch the widget, to separate what a user's action reports from what a call does.
 */
#include "engine/window/Offscreen.h"
#include "tests/engine/widgets/WidgetStage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using WidgetTest = WidgetStage;

TEST_F(WidgetTest, OnlyATouchThatBeginsAndEndsOnAnEnabledButtonClicksIt) {
    Button& button = putButton(scene(), "a", {0, 0, 100, 100});
    // Three touches that must not click: one that ends outside, one that begins outside, and one
    // whose button is disabled while the finger is down. The tap after them finds it still
    // disabled.
    finger.begin({50, 50});
    finger.end({150, 50});
    finger.begin({150, 50});
    finger.end({50, 50});
    finger.begin({50, 50});
    button.setEnabled(false);
    finger.end({50, 50});
    finger.tap({50, 50});
    EXPECT_EQ(heard, "");

    button.setEnabled(true);
    // Only changes the look; the button can still be clicked.
    button.setBright(false);
    finger.tap({50, 50});
    EXPECT_EQ(heard, "a");
}

TEST_F(WidgetTest, ATouchablePanelShieldsWhatIsBehindItWhileItIsShown) {
    putButton(scene(), "behind ", {0, 0, 100, 100});
    Panel& dialog = put<Panel>(scene(), {0, 0, 1280, 720});
    putButton(dialog, "front ", {200, 0, 100, 100});
    dialog.setTouchEnabled(true);
    // While shown, the panel takes the tap at 50 itself and its button the one at 250. Once
    // hidden, it lets the first through, and the second finds nothing, as its button is hidden
    // along with it.
    for (const bool shown : {true, false}) {
        dialog.setVisible(shown);
        finger.tap({50, 50});
        finger.tap({250, 50});
    }
    EXPECT_EQ(heard, "front behind ");
}

TEST_F(WidgetTest, ACloneKeepsItsCallbacksAndOutlivesItsPattern) {
    Panel& pattern = put<Panel>(scene(), {0, 0, 100, 100});
    putButton(pattern, "button", {0, 0, 100, 100}).setText("title");
    pattern.setVisible(false);
    auto& button = addClone(scene(), pattern).get<Button>("button");
    // Renamed after the copying, so "clone" in `heard` proves that the copied callback was given
    // the clone as its sender and not the pattern's button.
    button.setName("clone");
    pattern.removeFromParent();
    // Lets the removed pattern go before the tap, so the clone has to work without it.
    wait(1);

    finger.tap({50, 50});
    EXPECT_EQ(heard, "clone");
    EXPECT_EQ(button.text(), "title");
}

TEST_F(WidgetTest, AWidgetRemovedByItsTouchCallbackIsNotClicked) {
    putButton(scene(), "a", {0, 0, 100, 100}).setTouchCallback([](Widget& sender, TouchPhase phase) {
        // The touch callback hears the end before the click is decided, so removing the widget
        // here still prevents the click.
        if (phase == TouchPhase::Ended) sender.removeFromParent();
    });
    finger.tap({50, 50});
    wait(1);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(scene().childCount(), 0u);
}

TEST_F(WidgetTest, ACheckBoxReportsTapsAlone) {
    CheckBox& box = put<CheckBox>(scene(), {0, 0, 40, 40});
    record(box);
    // Set by code, this is not reported; it only makes the first tap an unselection.
    box.setSelected(true);
    finger.tap({20, 20});
    finger.tap({20, 20});
    EXPECT_THAT(events, ElementsAre(WidgetEvent::Unselected, WidgetEvent::Selected));
}

TEST_F(WidgetTest, ASliderFollowsTheFingerToItsEnds) {
    Slider& slider = put<Slider>(scene(), {100, 0, 200, 20});
    std::vector<float> values;
    slider.setEventCallback([&](Widget&, WidgetEvent) { values.push_back(slider.percent()); });
    slider.setPercent(10);
    // The slider spans 100 to 300, so 200 is 50 percent. 900 is held to 100 although the finger
    // has left the slider, and 950 adds no report, as the value stays the same. The 10 set by code
    // is missing from the list too.
    finger.begin({200, 10});
    finger.move({900, 300});
    finger.move({950, 300});
    finger.move({0, 10});
    finger.end({0, 10});
    slider.slideTo(0);
    EXPECT_THAT(values, ElementsAre(50, 100, 0, 0));
}

TEST_F(WidgetTest, TextFollowsItsContentOnTheSidesThatAreNotFixed) {
    Text& text = scene().add<Text>("一二三四五六七八", TextStyle{.fontSize = 20});
    const Size line = text.size();
    // Eight characters at size 20 need 160. A maximum width narrows the text to 120 but keeps it
    // on one line.
    text.setMaxWidth(120);
    EXPECT_EQ(text.size(), (Size{120, line.height}));
    // Fixes the width and leaves the height, given as 0, to the content: 90 holds four characters,
    // so eight take two lines. The unwrapped size still describes the single line.
    text.setFixedSize({90, 0});
    EXPECT_EQ(text.size(), (Size{90, line.height + text.lineHeight()}));
    EXPECT_EQ(text.unwrappedSize(), line);
    text.setSize({300, 200});
    text.setText("一");
    EXPECT_EQ(text.size(), (Size{300, 200}));
}

TEST_F(WidgetTest, OnlyAChangeIsDrawn) {
    // The text sits inside a list so that the list's work in each frame is covered as well: it
    // must not ask for a redraw when nothing has moved.
    Text& text = put<Text>(put<ListView>(scene(), {0, 0, 300, 300}), {0, 0, 100, 40});
    text.setText("a");
    wait(1);
    Offscreen screen;
    // Uses up the first drawing, so that the next answer depends only on what happens after it.
    screen.draw();
    text.setText("a");
    wait(3);
    EXPECT_FALSE(screen.draw());
    // A real change counts at once, without a frame in between.
    text.setText("b");
    EXPECT_TRUE(screen.draw());
}

}  // namespace
}  // namespace engine
