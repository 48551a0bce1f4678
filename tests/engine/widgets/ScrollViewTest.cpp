/*
 * Drags, flicks and turns the wheel over a list of buttons, stepping frames where movement needs
 * time. Clicked rows add their names to `heard`, and the list's own events go to `events`. The
 * content is 1000 high in a view of 300, so the furthest scroll is 700, which the tests use as the
 * end.
 */
#include "tests/engine/widgets/WidgetStage.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// A list 300 high, from y = 200 to 500, of ten buttons "0" to "9", each 100 high.
class ScrollViewTest : public WidgetStage {
protected:
    ScrollViewTest() {
        for (int row = 0; row < 10; ++row) putButton(list, std::to_string(row), {0, 0, 200, 100});
        // Gives the list a frame to place its rows, which were all put at the same spot. Recording
        // starts after that, so the list holds only events from the test itself.
        wait(1);
        record(list);
    }

    ListView& list = put<ListView>(scene(), {0, 200, 200, 300});
};

TEST_F(ScrollViewTest, RowsRunFromTheTopAndAreNotTouchedOutsideTheView) {
    // The rows in view span 400 to 500, 300 to 400 and 200 to 300. The tap at 150 would be on row
    // 3, but that lies below the view.
    for (const float y : {450, 250, 150}) finger.tap({100, y});
    EXPECT_EQ(heard, "02");
    EXPECT_THAT(events, ElementsAre(WidgetEvent::ItemTouchBegan, WidgetEvent::ItemTouchBegan));
    EXPECT_EQ(list.touchedIndex(), 2);

    list.get("0").setVisible(false);
    list.get("1").setSize({200, 200});
    wait(1);
    finger.tap({100, 350});
    EXPECT_EQ(heard, "021");
}

TEST_F(ScrollViewTest, ADragFromAButtonScrollsAndDoesNotClickButATrembleDoes) {
    drag({100, 220}, {100, 420});
    // Holding still before letting go uses up the speed of the drag, so the list stays at 200 and
    // does not glide on.
    wait(30);
    finger.end({100, 420});
    wait(60);
    EXPECT_NEAR(list.scrolled().y, 200, 1);
    EXPECT_THAT(events, ElementsAre(WidgetEvent::ItemTouchBegan));

    // Row 2 is now at the top of the view. A movement of 5 is too short to count as a drag, so the
    // button keeps the touch and is clicked.
    drag({100, 450}, {100, 455});
    finger.end({100, 455});
    EXPECT_EQ(heard, "2");
}

TEST_F(ScrollViewTest, AFlickGlidesToTheEndBouncesOnceAndComesToRest) {
    list.scrollTo({0, 400});
    // The drag brings the list from 400 to 600 and is released at once, still moving 20 a frame,
    // which is enough to carry it past 700 before it springs back.
    drag({100, 220}, {100, 420});
    finger.end({100, 420});
    float furthest = 0;
    for (int frame = 0; frame < 120; ++frame, wait(1)) furthest = std::max(furthest, list.scrolled().y);
    EXPECT_GT(furthest, 700);
    EXPECT_EQ(list.scrolled().y, 700);
    EXPECT_THAT(events, ElementsAre(WidgetEvent::ItemTouchBegan, WidgetEvent::BounceBottom));
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndAndReportsItOnce) {
    // No frame passes between notches, so the wheel acts at once. It stops exactly at the end,
    // without the overshoot of a flick, and further notches there add no event.
    for (int notch = 0; notch < 20; ++notch) finger.wheel({100, 300}, {0, -1});
    EXPECT_EQ(list.scrolled().y, 700);
    EXPECT_THAT(events, ElementsAre(WidgetEvent::BounceBottom));
}

TEST_F(ScrollViewTest, ARowIsScrolledIntoViewAndStaysWhenMoreArrive) {
    // Scrolls no further than needed: row 7 ends up at the bottom of the view, from 200 to 300,
    // and row 1 later at its top.
    ScrollView::scrollIntoView(list.get("7"));
    finger.tap({100, 250});
    // The content grows below the view; what is shown must not shift, so the same tap finds row 7
    // again.
    list.appendClone(list.get<Button>("0"));
    finger.tap({100, 250});
    ScrollView::scrollIntoView(list.get("1"));
    finger.tap({100, 450});
    EXPECT_EQ(heard, "771");
}

TEST_F(ScrollViewTest, WithoutADirectionOnlyCodeScrolls) {
    auto& pages = put<ScrollView>(scene(), {400, 0, 400, 100});
    pages.setInnerSize({800, 100});
    pages.setDirection(ScrollView::Direction::None);
    const Button& button = putButton(pages, "second", {400, 0, 400, 100});
    drag({700, 50}, {450, 50});
    finger.end({450, 50});
    EXPECT_EQ(pages.scrolled(), Vec2{});

    pages.scrollToPercentHorizontal(100, 0.5f);
    // The scroll covers 400 in 30 frames, so after 15 the button is on its way from 800 to 400.
    // The 16 that follow include one to spare.
    wait(15);
    EXPECT_THAT(button.worldRect().x, testing::AllOf(testing::Gt(400), testing::Lt(800)));
    wait(16);
    EXPECT_EQ(button.worldRect().x, 400);
}

}  // namespace
}  // namespace engine
