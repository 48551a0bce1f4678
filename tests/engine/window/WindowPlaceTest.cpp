/*
 * Checks where windowPlaceOn puts a window, from tables of displays and usable areas with the
 * exact rectangle expected. Each row goes through expectPlaces, which compares the rectangle and
 * also checks two rules that hold in every case: the window lies wholly on the display and is
 * exactly 16:9. The first table adds that it is centred in the usable area.
 */
#include <gtest/gtest.h>

#include "engine/window/WindowPlace.h"

namespace engine {
namespace {

constexpr int kLeastWidth = 640;

// `display` is the whole monitor and `usable` the part offered to windows, both in coordinates
// shared by all displays, so a second one may start at x = 1920.
struct Case {
    const char* screen;
    SDL_Rect display;
    SDL_Rect usable;
    SDL_Rect place;
};

void expectPlaces(const Case& screen) {
    // Adds the row's name to failures reported from this function, which would otherwise point to
    // the same lines for each row.
    SCOPED_TRACE(screen.screen);
    const SDL_Rect place = windowPlaceOn(screen.display, screen.usable, kLeastWidth);
    EXPECT_EQ(place.x, screen.place.x);
    EXPECT_EQ(place.y, screen.place.y);
    EXPECT_EQ(place.w, screen.place.w);
    EXPECT_EQ(place.h, screen.place.h);

    SDL_Rect onScreen;
    // If the part of the window on the display equals the window, none of it sticks out.
    ASSERT_TRUE(SDL_IntersectRect(&place, &screen.display, &onScreen));
    EXPECT_TRUE(SDL_RectEquals(&onScreen, &place)) << "all of it can be reached";
    // Exact in whole numbers, so the size goes in steps of 16 by 9: 912 by 513 is 57 steps.
    EXPECT_EQ(place.w * 9, place.h * 16);
}

TEST(WindowPlace, IsTheLargestWideWindowThatLeavesSomeOfTheScreenAroundIt) {
    // The window takes up to nine tenths of the usable area: of 1366 by 740 the height is the
    // tighter limit, 666, which gives 1184 across. At 700 by 420 that would fall below the least
    // width, so 640 is used. At 600 by 340 even this does not fit, and the largest whole step
    // does: 592 by 333.
    const Case cases[] = {
        {"4:3", {0, 0, 1024, 768}, {0, 0, 1024, 768}, {56, 127, 912, 513}},
        {"16:10", {0, 0, 1280, 800}, {0, 0, 1280, 800}, {64, 76, 1152, 648}},
        {"full HD over a task bar", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, {128, 52, 1664, 936}},
        {"1440p", {0, 0, 2560, 1440}, {0, 0, 2560, 1440}, {128, 72, 2304, 1296}},
        {"4K", {0, 0, 3840, 2160}, {0, 0, 3840, 2160}, {192, 108, 3456, 1944}},
        {"portrait", {0, 0, 1080, 1920}, {0, 0, 1080, 1920}, {60, 690, 960, 540}},
        {"tiny", {0, 0, 800, 600}, {0, 0, 800, 600}, {40, 97, 720, 405}},
        {"second, under a top bar", {1920, 0, 1366, 768}, {1920, 28, 1366, 740}, {2011, 65, 1184, 666}},
        {"only just large enough", {0, 0, 700, 420}, {0, 0, 700, 420}, {30, 30, 640, 360}},
        {"smaller than the least window", {0, 0, 600, 340}, {0, 0, 600, 340}, {4, 3, 592, 333}},
    };
    for (const Case& screen : cases) {
        expectPlaces(screen);
        EXPECT_LE(std::abs(2 * (screen.place.x - screen.usable.x) + screen.place.w - screen.usable.w), 1)
            << screen.screen << ": centred across";
        // Doubling avoids halves. An odd remainder cannot be split evenly: 768 - 513 = 255 gives y
        // = 127 and a difference of 1.
        EXPECT_LE(std::abs(2 * (screen.place.y - screen.usable.y) + screen.place.h - screen.usable.h), 1)
            << screen.screen << ": centred down";
    }
}

/// Desktops report these for a monitor that their work area leaves out.
TEST(WindowPlace, TakesTheWholeDisplayWhereTheUsableAreaIsEmptyOrElsewhere) {
    // An area that is empty or misses the display is ignored, and the window is centred on the
    // display itself. One that overlaps it is cut to the shared part: the last row leaves 1280 by
    // 772 from y = 28, so y = 28 + (772 - 648) / 2 = 90.
    const Case cases[] = {
        {"empty", {0, 0, 1280, 800}, {0, 0, 0, 0}, {64, 76, 1152, 648}},
        {"empty, on a second display", {1280, 0, 1280, 800}, {0, 0, 0, 0}, {1344, 76, 1152, 648}},
        {"beyond the display", {0, 0, 1280, 800}, {3000, 3000, 200, 200}, {64, 76, 1152, 648}},
        {"on the first of two displays", {1920, 0, 1024, 768}, {0, 0, 1920, 1040}, {1976, 127, 912, 513}},
        {"reaching past the display", {0, 0, 1280, 800}, {0, 28, 1600, 772}, {64, 90, 1152, 648}},
    };
    // Centring is not checked against `usable` here, because in these rows the window is not
    // centred in that area as given.
    for (const Case& screen : cases) expectPlaces(screen);
}

}  // namespace
}  // namespace engine
