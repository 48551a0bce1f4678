/*
 * Breaks a text into lines and maps between character indexes and points. `layOut` builds the
 * lines that the other methods read, so it has to run first: `caretAt` and `indexAt` count on at
 * least one line. Rows run from the top down while y grows upwards, so their bottoms are negative.
 */
#include "engine/widgets/TextLines.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Measured between two marks, so that spaces at the end count and the outline does not.
float widthOf(std::u32string_view characters, const TextStyle& style) {
    return measureText("|" + encodeUtf8(characters) + "|", style).width - measureText("||", style).width;
}

bool isInWord(char32_t character) {
    return character > U' ' && character <= U'~';
}

/// How many of the characters go on a line of that width: at least one, and whole Latin words where it can.
std::size_t countFitting(std::u32string_view characters, const TextStyle& style, float width) {
    std::size_t count = 0;
    for (float used = 0; count < characters.size(); ++count) {
        used += widthOf(characters.substr(count, 1), style);
        // The first character is taken however wide it is: a count of 0 would keep `layOut` from
        // ever moving on.
        if (used <= width || count == 0) continue;
        // Goes back to the start of a word that would be cut. With characters 10 wide and a width
        // of 50, "ab cdef" overflows at 'e' and gives 3; "abcdefg" has no earlier start and gives
        // 5.
        std::size_t wordStart = count;
        while (wordStart > 0 && isInWord(characters[wordStart]) && isInWord(characters[wordStart - 1])) --wordStart;
        return wordStart > 0 ? wordStart : count;
    }
    return count;
}

}  // namespace

float TextLines::Line::xOf(std::size_t index) const {
    // An index outside the line gives its left or right end, which `areasOf` relies on to leave
    // out rows.
    return widthOf(characters.substr(0, std::max(index, first) - first), label.style());
}

void TextLines::layOut(const std::u32string& characters, const TextStyle& style, float wrapWidth) {
    m_lineHeight = measureText("|", style).height;
    m_vLines.clear();
    std::size_t first = 0;
    // Runs once even for an empty text, so that the caret has a line.
    do {
        const auto rest = std::u32string_view(characters).substr(first);
        const auto line = wrapWidth > 0 ? rest.substr(0, countFitting(rest, style, wrapWidth)) : rest;
        m_vLines.push_back({first, std::u32string(line), Inlay<Label>(encodeUtf8(line), style)});
        first += line.size();
    } while (first < characters.size());
}

Vec2 TextLines::caretAt(std::size_t index) const {
    std::size_t row = 0;
    while (row + 1 < m_vLines.size() && m_vLines[row + 1].first <= index) ++row;
    return {m_vLines[row].xOf(index), bottomOf(row)};
}

std::size_t TextLines::indexAt(Vec2 point) const {
    std::size_t row = 0;
    while (row + 1 < m_vLines.size() && point.y < bottomOf(row)) ++row;
    const Line& line = m_vLines[row];
    std::size_t index = line.first;
    // Passes a character once the point is beyond its middle: with characters 10 wide, x = 14
    // gives index 1.
    while (index < line.first + line.characters.size() && point.x > (line.xOf(index) + line.xOf(index + 1)) / 2)
        ++index;
    return index;
}

std::vector<Rect> TextLines::areasOf(std::size_t from, std::size_t to) const {
    std::vector<Rect> areas;
    for (std::size_t row = 0; row < m_vLines.size() && from < to; ++row) {
        const float left = m_vLines[row].xOf(from);
        const float right = m_vLines[row].xOf(to);
        if (right > left) areas.push_back({left, bottomOf(row), right - left, m_lineHeight});
    }
    return areas;
}

void TextLines::draw(Canvas& canvas) const {
    for (std::size_t row = 0; row < m_vLines.size(); ++row) m_vLines[row].label.drawFrom(canvas, {0, bottomOf(row)});
}

}  // namespace engine
