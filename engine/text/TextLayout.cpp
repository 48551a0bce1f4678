/*
 * Breaks a text into lines and works out where they lie in the label. layOutText() decodes the
 * text and drops invisible characters, then fit() wraps it, at smaller and smaller sizes if the
 * style shrinks, until the lines fit or have to be cut. Line breaking works in ems and the results
 * are in design units, so neither depends on the screen's resolution.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/SystemFont.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

using Lines = std::vector<std::u32string>;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// Absorbs rounding in sums of advances. Without it, text in a box of exactly its own measured
// width could wrap before the last character.
constexpr float kWidthTolerance = 1e-3f;
constexpr float kSmallestShrink = 0.5f;
constexpr char32_t kEllipsis = U'…';
constexpr std::u32string_view kNeverFirst = U" ,.;:!?)]%，。、；：！？）】》」”’…";
constexpr std::u32string_view kNeverLast = U"([（【《「“‘";

/// Control characters, joiners, variation selectors and skin tones have no picture of their own.
bool isInvisible(char32_t character) {
    // The newline stays because wrap() splits paragraphs at it.
    return (character < U' ' && character != U'\n') || (character >= 0x200B && character <= 0x200F) ||
           (character >= 0xFE00 && character <= 0xFE0F) || (character >= 0x1F3FB && character <= 0x1F3FF);
}

// Two characters of a word stay together, while ideographs may part. A space may not begin a line,
// so "ab cd" breaks after the space, not before it.
bool mayBreakBetween(char32_t before, char32_t after) {
    const auto isInWord = [](char32_t character) { return character > U' ' && character < 0x2000; };
    return !(isInWord(before) && isInWord(after)) && kNeverFirst.find(after) == std::u32string_view::npos &&
           kNeverLast.find(before) == std::u32string_view::npos;
}

/// How many characters go on the first line: at least one, and part of a word only when the word is too long alone.
std::size_t firstLineLength(std::u32string_view paragraph, SystemFont& font, float ems) {
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        // Noted before the width is checked, so a break right before the character that overflows
        // still counts.
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
        ems -= font.glyph(paragraph[i]).advance;
        // With 2.5 ems and four ideographs, the third leaves -0.5 at i = 2, so two go on the line.
        // A space may overflow, since wrap() strips it from a broken line. Requiring i > 0
        // guarantees that wrap() makes progress.
        if (i > 0 && ems < -kWidthTolerance && paragraph[i] != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

Lines wrap(std::u32string_view text, SystemFont& font, float ems) {
    Lines lines;
    while (!text.empty()) {
        const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
        const std::size_t length = firstLineLength(paragraph, font, ems);
        std::u32string& line = lines.emplace_back(paragraph.substr(0, length));
        const bool broken = length < paragraph.size();
        while (broken && line.ends_with(U' ')) line.pop_back();
        // A finished paragraph also takes its newline with it. The last one may have none, hence
        // the minimum.
        text.remove_prefix(std::min(broken ? length : length + 1, text.size()));
    }
    return lines;
}

/// The space between lines may stick out above the first and below the last.
float roomForLines(const TextStyle& style, float fontSize) {
    // In a box 54 high, a font size of 24 leaves 54 / 24 - 1 = 1.25 ems after the first line. That
    // is one more line height, so two lines fit although their block is 60 high.
    if (style.box.height > 0)
        return std::max(1.0f, std::floor((style.box.height / fontSize - 1) / kLineHeightInEms) + 1);
    return style.overflow == Overflow::Wrap ? kUnlimited : 1;
}

/// Fills the line from the one after it, which is lost anyway, so that no room is wasted on keeping a word whole.
void endInEllipsis(std::u32string& line, const std::u32string& next, SystemFont& font, float ems) {
    // wrap() strips the spaces at a break, so without this "one" and "two" would join into
    // "onetwo".
    if (!line.empty() && !next.empty() && !mayBreakBetween(line.back(), next.front())) line += U' ';
    line += next;
    ems += kWidthTolerance - font.glyph(kEllipsis).advance;
    while (!line.empty() && (font.width(line) > ems || line.back() == U' ')) line.pop_back();
    line += kEllipsis;
}

/// The lines that the box has room for, at the font size that is left in `fontSize`.
Lines fit(std::u32string_view text, const TextStyle& style, SystemFont& font, float& fontSize) {
    const float width = style.box.width > 0 ? style.box.width : kUnlimited;
    const float smallest = style.overflow == Overflow::Shrink ? std::max(1.0f, fontSize * kSmallestShrink) : fontSize;
    for (;; --fontSize) {
        Lines lines = wrap(text, font, width / fontSize);
        const float room = roomForLines(style, fontSize);
        if (static_cast<float>(lines.size()) <= room) return lines;
        // A size of 24 may go down to 12. Text that is still too long then is cut and ends in an
        // ellipsis.
        if (fontSize - 1 >= smallest) continue;
        const auto kept = static_cast<std::size_t>(room);
        // There is room for at least one line and there are more lines than that, so both indices
        // exist.
        if (style.overflow != Overflow::Wrap) endInEllipsis(lines[kept - 1], lines[kept], font, width / fontSize);
        lines.resize(kept);
        return lines;
    }
}

float bottomShare(VAlign align) {
    return align == VAlign::Bottom ? 0 : align == VAlign::Centre ? 0.5f : 1;
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style) {
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, isInvisible);

    // At least 1, because fit() divides by it.
    TextLayout layout{.fontSize = std::max(1.0f, style.fontSize)};
    Rect& block = layout.block;
    if (!characters.empty()) {
        SystemFont& font = SystemFont::get(style.bold);
        for (std::u32string& line : fit(characters, style, font, layout.fontSize)) {
            const float width = font.width(line) * layout.fontSize;
            block.width = std::max(block.width, std::ceil(width - kWidthTolerance));
            layout.lines.push_back({std::move(line), width});
        }
    }
    block.height = std::ceil(static_cast<float>(layout.lines.size()) * layout.fontSize * kLineHeightInEms);
    layout.size = {style.box.width > 0 ? style.box.width : block.width,
                   style.box.height > 0 ? style.box.height : block.height};
    const float spareHeight = layout.size.height - block.height;
    block.x = (layout.size.width - block.width) * leftShare(style.hAlign);
    // Lines that are higher than the box stick out equally at both ends, whatever the alignment: a
    // block of 60 in a box of 54 starts at -3.
    block.y = spareHeight * (spareHeight < 0 ? 0.5f : bottomShare(style.vAlign));
    return layout;
}

Size measureText(std::string_view text, const TextStyle& style) {
    return layOutText(text, style).size;
}

}  // namespace engine
