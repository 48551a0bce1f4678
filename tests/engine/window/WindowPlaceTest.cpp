#include <gtest/gtest.h>

#include "engine/window/WindowPlace.h"

namespace engine {
namespace {

constexpr int kLeastWidth = 640;

TEST(WindowPlace, IsTheLargestWideWindowThatLeavesSomeOfTheScreenAroundIt) {
    struct Case {
        const char* screen;
        SDL_Rect usable;
        SDL_Rect place;
    };
    const Case cases[] = {
        {"4:3", {0, 0, 1024, 768}, {56, 127, 912, 513}},
        {"16:10", {0, 0, 1280, 800}, {64, 76, 1152, 648}},
        {"full HD over a task bar", {0, 0, 1920, 1040}, {128, 52, 1664, 936}},
        {"1440p", {0, 0, 2560, 1440}, {128, 72, 2304, 1296}},
        {"4K", {0, 0, 3840, 2160}, {192, 108, 3456, 1944}},
        {"portrait", {0, 0, 1080, 1920}, {60, 690, 960, 540}},
        {"tiny", {0, 0, 800, 600}, {40, 97, 720, 405}},
        {"second, under a top bar", {1920, 28, 1366, 740}, {2011, 65, 1184, 666}},
        {"only just large enough", {0, 0, 700, 420}, {30, 30, 640, 360}},
        {"smaller than the least window", {0, 0, 600, 340}, {4, 3, 592, 333}},
    };
    for (const Case& screen : cases) {
        SCOPED_TRACE(screen.screen);
        const SDL_Rect place = windowPlaceOn(screen.usable, kLeastWidth);
        EXPECT_EQ(place.x, screen.place.x);
        EXPECT_EQ(place.y, screen.place.y);
        EXPECT_EQ(place.w, screen.place.w);
        EXPECT_EQ(place.h, screen.place.h);

        SDL_Rect onScreen;
        ASSERT_TRUE(SDL_IntersectRect(&place, &screen.usable, &onScreen));
        EXPECT_TRUE(SDL_RectEquals(&onScreen, &place)) << "all of it can be reached";
        EXPECT_EQ(place.w * 9, place.h * 16);
        EXPECT_LE(std::abs(2 * (place.x - screen.usable.x) + place.w - screen.usable.w), 1) << "centred across";
        EXPECT_LE(std::abs(2 * (place.y - screen.usable.y) + place.h - screen.usable.h), 1) << "centred down";
    }
}

}  // namespace
}  // namespace engine
