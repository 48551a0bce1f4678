#pragma once

#include <string>
#include <vector>

#include "engine/text/TextStyle.h"

namespace engine {

inline constexpr float kLineHeightInEms = 1.25f;

/// A text broken into lines, in design units.
struct TextLayout {
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    std::vector<Line> lines;
    /// Smaller than the style's when the text had to shrink.
    float fontSize = 0;
    /// Of the label.
    Size size;
    /// Where in the label the lines are.
    Rect block;
};

TextLayout layOutText(std::string_view text, const TextStyle& style);

/// How much of the spare width lies left of a line.
constexpr float leftShare(HAlign align) {
    return align == HAlign::Left ? 0 : align == HAlign::Centre ? 0.5f : 1;
}

}  // namespace engine
