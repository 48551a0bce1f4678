#pragma once

#include <string>
#include <vector>

#include "engine/text/Label.h"
#include "engine/widgets/Inlay.h"

namespace engine {

/// The text of an edit box, broken into lines, with the place of every character. (0, 0) is its top left corner.
class TextLines {
public:
    /// A `wrapWidth` of 0 keeps all on one line.
    void layOut(const std::u32string& characters, const TextStyle& style, float wrapWidth);

    float lineHeight() const { return m_lineHeight; }
    /// The bottom of a caret that stands before that character.
    Vec2 caretAt(std::size_t index) const;
    /// The caret position nearest to the point.
    std::size_t indexAt(Vec2 point) const;
    /// The rectangles, one a line, that the characters from `from` up to `to` take.
    std::vector<Rect> areasOf(std::size_t from, std::size_t to) const;

    void draw(Canvas& canvas) const;

private:
    struct Line {
        std::size_t first;
        std::u32string characters;
        Inlay<Label> label;

        float xOf(std::size_t index) const;
    };

    float bottomOf(std::size_t row) const { return -m_lineHeight * static_cast<float>(row + 1); }

    std::vector<Line> m_vLines;
    float m_lineHeight = 0;
};

}  // namespace engine
