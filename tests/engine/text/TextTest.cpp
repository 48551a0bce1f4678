#include <gmock/gmock.h>

#include "engine/graphics/Pixels.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextTexture.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

std::string linesOf(const TextLayout& layout) {
    std::string joined;
    // The bar after every line, the last included, keeps empty lines visible: "一||二|" has three.
    for (const auto& line : layout.lines) joined += encodeUtf8(line.characters) + "|";
    return joined;
}

TEST(Utf8, EveryLengthRoundTripsAndBrokenBytesAreSkipped) {
    EXPECT_EQ(decodeUtf8("aé牌😀"), U"aé牌😀");
    EXPECT_EQ(encodeUtf8(U"aé牌😀"), "aé牌😀");
    // In turn: a lone continuation byte, a cut-off character, an overlong form, a surrogate, a
    // value above U+10FFFF and a byte that UTF-8 never uses. Each is tried before another
    // character, which it must not swallow, and at the end of the text.
    for (const std::string broken : {"\x80", "\xE7\x89", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(decodeUtf8("x" + broken + "y" + broken), U"xy");
    }
}

TEST(TextLayout, TextFitsItsBox) {
    // A side of 0 sets no limit. At size 20, a width of 60 holds three ideographs and a height of
    // 50 two lines. A comma may not begin a line, so it takes the character before it along. Four
    // characters shrink to 15 to fit 60; seven would need less than 10, so shrinking stops there
    // and the text is cut.
    const struct {
        const char* text;
        Size box;
        Overflow overflow;
        const char* lines;
        float fontSize = 20;
    } cases[] = {
        {"一二三四五六七", {}, Overflow::Wrap, "一二三四五六七|"},
        {"一二三四五六七", {60, 0}, Overflow::Wrap, "一二三|四五六|七|"},
        {"一\r\n\n二", {}, Overflow::Wrap, "一||二|"},
        {"一二三，四", {60, 0}, Overflow::Wrap, "一二|三，四|"},
        {"deal the cards", {80, 0}, Overflow::Wrap, "deal the|cards|"},
        {"000000000", {60, 0}, Overflow::Wrap, "00000|0000|"},
        {"一二", {5, 0}, Overflow::Wrap, "一|二|"},
        {"一二三四五六七", {60, 50}, Overflow::Wrap, "一二三|四五六|"},
        {"一二三四五六七", {60, 50}, Overflow::Ellipsis, "一二三|四五…|"},
        {"一二三", {60, 25}, Overflow::Ellipsis, "一二三|"},
        {"一000000000", {80, 25}, Overflow::Ellipsis, "一000…|"},
        {"一二三四", {60, 25}, Overflow::Shrink, "一二三四|", 15},
        {"一二三四五六七", {60, 0}, Overflow::Shrink, "一二三四五…|", 10},
    };
    for (const auto& [text, box, overflow, lines, fontSize] : cases) {
        const TextLayout layout = layOutText(text, {.fontSize = 20, .box = box, .overflow = overflow});
        EXPECT_EQ(linesOf(layout), lines);
        EXPECT_EQ(layout.fontSize, fontSize) << lines;
    }
}

TEST(TextLayout, ALabelIsAsLargeAsItsLinesOrAlignsThemInItsBox) {
    EXPECT_EQ(measureText("一二三\n四", {.fontSize = 24}), (Size{72, 60}));
    const TextStyle style{.fontSize = 24, .hAlign = HAlign::Right, .vAlign = VAlign::Top, .box = {200, 100}};
    // Two characters are 48 wide and 30 high. Right alignment gives x = 200 - 48 = 152, and as y
    // runs upwards, the top gives 100 - 30 = 70.
    EXPECT_EQ(layOutText("一二", style).block, (Rect{152, 70, 48, 30}));
}

TEST(TextTexture, AnEndlessTextTakesBoundedMemory) {
    const TextStyle style{.fontSize = 24};
    // 4000 line breaks at 30 each would make an image some 120000 high, so the texture has to
    // limit what it draws.
    const TextTexture texture(layOutText(std::string(60, 'W') + std::string(4000, '\n'), style), style);
    const Surface surface = texture.pixels(1);
    ASSERT_TRUE(surface);
    EXPECT_LT(pixelsOf(*surface).size(), 10'000'000u);
}

}  // namespace
}  // namespace engine
