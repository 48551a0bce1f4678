/*
 * Tests the calls that go to the Java side of the platform and the text conversions between GB
 * 18030 and UTF-8. A MemoryJava object stands in for Java while it lives: it stores values, keeps
 * a calendar and records calls. Without one, the calls still return and give defaults.
 */
#include <gmock/gmock.h>

#include "engine/base/TempFolder.h"
#include "runtime/platform/MemoryJava.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/platform/WebInvoke.h"

namespace {

using testing::ElementsAre;

std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

TEST(SysFunc, WithoutAJavaSideEveryAnswerIsEmpty) {
    SysFunc::SaveStringData("key", "value");
    EXPECT_EQ(SysFunc::LoadStringData("key"), "");
    EXPECT_EQ(SysFunc::LoadStringData("key", "33"), "33");
    EXPECT_FALSE(SysFunc::GetCurNet().connected());
}

TEST(SysFunc, StoredValuesOutliveTheRunAndAnEmptyTextChangesNothing) {
    const engine::TempFolder folder;
    {
        // The inner scope ends the first run. The second object opens the same path and must find
        // the values there.
        const MemoryJava java(folder.path() + "store");
        // A line break, a quote and a byte that is not valid UTF-8 must all come back unchanged.
        SysFunc::SaveStringData("name", "玩家\n\"\xff");
        SysFunc::SaveStringData("name", "");
        SysFunc::SaveIntData("id", -7);
        SysFunc::SaveIntData("gone", 1);
        SysFunc::RemoveData("gone");
    }
    const MemoryJava java(folder.path() + "store");
    EXPECT_EQ(SysFunc::LoadStringData("name"), "玩家\n\"\xff");
    EXPECT_EQ(SysFunc::LoadIntData("id"), -7);
    EXPECT_EQ(SysFunc::LoadIntData("gone"), 0);
}

TEST(SysFunc, TheHeadlessCalendarFollowsTheClockAcrossItsWrap) {
    // The count starts 256 below the 32-bit wrap, so advancing by 30 seconds crosses it.
    engine::VirtualClock clock(0xFFFFFF00);
    engine::useClock(&clock);
    MemoryJava java;
    java.setCalendar({2023, 12, 31, 23, 59, 45});
    // Fifteen seconds lead to midnight and fifteen go beyond it, which changes every part of the
    // date at once.
    clock.advance(30);
    const CalendarTime now = SysFunc::GetCurCalendar();
    EXPECT_THAT((std::vector{now.year, now.month, now.day, now.hour, now.minute, now.second}),
                ElementsAre(2024, 1, 1, 0, 0, 15));
    engine::useClock(nullptr);
}

TEST(WebInvoke, PassesThePlaceInTheOrderThatEachActionExpects) {
    MemoryJava java;
    WebInvoke::requestOpenUrl("http://a");
    WebInvoke::requestWebPage("http://b", {1, 2, 3, 4, 5, 6});
    WebInvoke::cancelWebPage();
    WebInvoke::refresh();
    WebInvoke::requestLocalWebPage("help", "html", "text", {1, 2, 3, 4, 5, 6});
    const std::string method = "WebInvoke_toJava";
    // The last number is the action. Opening a web page swaps the first two numbers of its place,
    // 1 and 2 becoming 2 and 1, while the local page keeps their order and joins name and
    // extension.
    EXPECT_THAT(java.takeCalls(), ElementsAre(JavaCall{method, {"http://a", "name", 0, 0, 0, 0, 0, 0, 1}},
                                              JavaCall{method, {"http://b", "name", 2, 1, 3, 4, 5, 6, 2}},
                                              JavaCall{method, {"url", "name", 0, 0, 0, -1, 0, 0, 3}},
                                              JavaCall{method, {"url", "name", 0, 0, 0, -1, 0, 0, 4}},
                                              JavaCall{method, {"help.html", "text", 1, 2, 3, 4, 5, 6, 5}}));
}

TEST(Charset, ConvertsWholeTextsOrNothing) {
    const std::string bean = "\xb6\xb9";
    // Conversion ends at the zero byte, so the invalid byte behind it does no harm.
    EXPECT_EQ(SysFunc::GB_18030_2000ToUTF_8("5" + bean + '\0' + "\xff"), "5豆");
    EXPECT_EQ(SysFunc::UTF_8ToGB_18030_2000("5豆"), "5" + bean);
    EXPECT_EQ(SysFunc::GB_18030_2000ToUTF_8(bean + "\xb6"), "");
    EXPECT_EQ(SysFunc::UTF_8ToGB_18030_2000("豆😀"), "");
    // Each bean grows from two bytes to three: 1 + 682 * 3 is 2047, the longest result. One letter
    // more makes 2048 and yields nothing.
    EXPECT_EQ(SysFunc::GB_18030_2000ToUTF_8("a" + repeated(bean, 682)).size(), 2047U);
    EXPECT_EQ(SysFunc::GB_18030_2000ToUTF_8("ab" + repeated(bean, 682)), "");
}

TEST(Charset, AShortTextIsCutBetweenCharacters) {
    // The free function, unlike the SysFunc member, shortens long text: 42 characters take 126
    // bytes, and a 43rd would need 129.
    EXPECT_EQ(GB_18030_2000ToUTF_8(repeated("\xb6\xb9", 50)), repeated("豆", 42));
    // The bad byte lies beyond the cut and still voids the result.
    EXPECT_EQ(GB_18030_2000ToUTF_8(repeated("\xb6\xb9", 50) + "\xff"), "");
}

}  // namespace
