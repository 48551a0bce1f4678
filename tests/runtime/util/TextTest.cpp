/*
 * Checks splitting, joining, number parsing, replacing and printf-style formatting, mostly at
 * their edges: empty text, numbers out of range and too few arguments.
 */
#include <gmock/gmock.h>

#include <climits>

#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Pieces = std::vector<std::string>;

TEST(CBaseFunc, SplittingKeepsEmptyPiecesAndJoiningUndoesIt) {
    // Empty text gives no pieces, whereas a separator alone gives two empty ones.
    const std::pair<std::string, Pieces> cases[] = {
        {"", {}}, {"a", {"a"}}, {"a|b", {"a", "b"}}, {"a||b", {"a", "", "b"}}, {"a|", {"a", ""}}, {"|", {"", ""}},
    };
    for (const auto& [text, pieces] : cases) {
        EXPECT_EQ(CBaseFunc::stovs(text, "|"), pieces) << text;
        EXPECT_EQ(CBaseFunc::vstos(pieces, "|"), text);
        // The md_ pair works on text with a separator in front, so "|a|b" also gives a and b.
        EXPECT_EQ(CBaseFunc::md_stovs("|" + text), pieces) << text;
        EXPECT_EQ(CBaseFunc::md_vstos(pieces, "|"), "|" + text);
    }
    EXPECT_THAT(CBaseFunc::stovs("a|b", ""), IsEmpty());
}

TEST(CBaseFunc, NumbersStopAtTheFirstOtherCharacterAndSaturate) {
    // Text that does not start with a number gives 0, a leading zero does not mean octal, and
    // 4294967297 is held at INT_MAX instead of wrapping to 1.
    EXPECT_THAT(CBaseFunc::stovn(" 12x/-7/x1//010/4294967297/-99999999999999999999", "/"),
                ElementsAre(12, -7, 0, 0, 10, INT_MAX, INT_MIN));
    EXPECT_EQ(CBaseFunc::ston<std::int64_t>("4294967297"), 4294967297);
}

TEST(CBaseFunc, ReplaceDoesNotLookIntoWhatItInserted) {
    std::string text = "aaa";
    EXPECT_EQ(CBaseFunc::replace(text, "a", "aa"), "aaaaaa");
    // An empty search text changes nothing.
    EXPECT_EQ(CBaseFunc::replace(text, "", "b"), "aaaaaa");
}

TEST(GetFormatString, GoesByTheArgumentsTypesAndCutsLongResults) {
    // The argument's own type decides how it is read, so %ld with an int is harmless.
    EXPECT_EQ(GetFormatString("%s_%ld %02d %.2f元 %d", std::string("key"), -5, std::uint8_t{7}, 6.5f, 0xFFFFFFFFU),
              "key_-5 07 6.50元 -1");
    EXPECT_EQ(GetFormatString("%s", std::string(3000, 'x')), std::string(2047, 'x'));
    EXPECT_EQ(GetFormatString("%d %s", 1), "");
}

}  // namespace
