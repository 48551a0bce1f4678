#include <gtest/gtest.h>

#include "runtime/platform/MemoryJava.h"
#include "runtime/util/cCheckIdCard.h"

namespace {

TEST(IdCard, ChecksAreaDateAndCheckCharacter) {
    // In the first row the weighted sum of the 17 digits is 167, which leaves 2 when divided by
    // 11, and the standard writes that remainder as X.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"11010519491231002X", true, "check character X"},
        {"11010519491231002x", false, "lower-case x"},
        {"110105194912310021", false, "wrong check character"},
        {"110105200402290020", true, "leap day"},
        {"110105200002290021", true, "leap day of a fourth century"},
        {"110105190002290025", false, "leap day of another century"},
        {"110105199001000023", false, "day 0"},
        {"110105199013010026", false, "month 13"},
        {"990105194912310023", false, "unknown area"},
        {"110105194912310A28", false, "a letter, though the sum fits"},
        {"110105491231002", true, "short form"},
        {"1101054912310 2", false, "short form with a blank"},
        {"11010519491231002", false, "17 characters"},
        {"", false, "empty"},
    };
    for (const auto& [number, valid, why] : cases) EXPECT_EQ(cCheckIdCard::CheckIDCard(number), valid) << why;
}

TEST(IdCard, GivesTheBirthdayOfEitherForm) {
    // The century 19 goes in after the six area digits and the check character is appended:
    // 110105, 19, 491231002, X.
    EXPECT_EQ(cCheckIdCard::per15To18("110105491231002"), "11010519491231002X");
    EXPECT_EQ(cCheckIdCard::getBirthday("110105491231002"), "1949-12-31");
    // A wrong check character gives this error text in place of a date, so callers cannot take a
    // non-empty result for a birthday.
    EXPECT_EQ(cCheckIdCard::getBirthday("110105194912310021"), "生日验证错误");
}

TEST(IdCard, AnAgeCountsFromTheDayAfterTheBirthday) {
    MemoryJava java;
    const std::pair<CalendarTime, bool> days[] = {
        {{2023, 12, 31}, false}, {{2024, 4, 30}, false}, {{2024, 5, 20}, false},
        {{2024, 5, 21}, true},   {{2024, 6, 1}, true},   {{2025, 1, 1}, true},
    };
    for (const auto& [today, adult] : days) {
        java.setCalendar(today);
        EXPECT_EQ(cCheckIdCard::GetAge("110105200605200021", 18), adult) << today.month << '/' << today.day;
    }
    // An invalid number never counts as old enough, whatever year it contains.
    EXPECT_FALSE(cCheckIdCard::GetAge("110105194912310021", 18));
}

}  // namespace
