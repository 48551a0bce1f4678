/*
 * Computes lengths, combines rectangles and maps them through affine transforms, without keeping
 * any state.
 */
#include "engine/scene/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float Vec2::length() const {
    return std::hypot(x, y);
}

Rect overlap(const Rect& one, const Rect& other) {
    const float x = std::max(one.x, other.x);
    const float y = std::max(one.y, other.y);
    // Without the lower limit of zero, rectangles that lie apart would give negative sides.
    return {x, y, std::max(0.0f, std::min(one.right(), other.right()) - x),
            std::max(0.0f, std::min(one.top(), other.top()) - y)};
}

// An empty rectangle still counts with its corner and can stretch the result.
Rect around(const Rect& one, const Rect& other) {
    const float x = std::min(one.x, other.x);
    const float y = std::min(one.y, other.y);
    return {x, y, std::max(one.right(), other.right()) - x, std::max(one.top(), other.top()) - y};
}

// Maps one corner and the two edges that leave it; negative parts of the edges move the corner
// down or left. A quarter turn (a=0, b=1, c=-1, d=0) makes 10 x 4 into 4 x 10, with the corner
// shifted by -4 in x.
Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Vec2 Transform::unapply(Vec2 point) const {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    const float determinant = a * d - b * c;
    // A map without an inverse gives a point that no finite rectangle contains, and the division
    // below is avoided.
    if (determinant == 0) return {kFar, kFar};
    const Vec2 offset = point - Vec2{tx, ty};
    return Vec2{d * offset.x - c * offset.y, a * offset.y - b * offset.x} / determinant;
}

}  // namespace engine
