#pragma once

#include <string_view>

#include "engine/scene/Geometry.h"

namespace engine {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// What becomes of text that is too long for its box.
enum class Overflow {
    /// It breaks into lines; those that the box has no room for are left out.
    Wrap,
    /// It gets smaller until it fits, in as many lines as the box has room for.
    Shrink,
    /// It breaks into as many lines as the box has room for, and the last ends in "…".
    Ellipsis,
};

struct TextStyle {
    float fontSize = 24;
    Color color = kWhite;
    bool bold = false;
    Color outlineColor = kBlack;
    float outlineWidth = 0;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    /// The room for the text. A side of 0 is as long as the text needs; but text that shrinks or ends in an
    /// ellipsis gets one line when there is no height.
    Size box;
    Overflow overflow = Overflow::Wrap;

    bool operator==(const TextStyle&) const = default;
};

/// The size that a label of this text and style has.
Size measureText(std::string_view text, const TextStyle& style);

}  // namespace engine
