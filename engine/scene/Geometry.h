#pragma once

#include <cstdint>

namespace engine {

/// A point or a distance in design units. y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle, given by its lowest corner. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return origin() + size().centre(); }
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return other.x <= right() && x <= other.right() && other.y <= top() && y <= other.top();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// What two rectangles have in common; it may be empty.
Rect overlap(const Rect& one, const Rect& other);
/// The smallest rectangle that holds both.
Rect around(const Rect& one, const Rect& other);

/// The widths of the four borders of a picture.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }

    /// This colour seen through `tint`.
    constexpr Color operator*(Color tint) const {
        return {static_cast<std::uint8_t>(r * tint.r / 255), static_cast<std::uint8_t>(g * tint.g / 255),
                static_cast<std::uint8_t>(b * tint.b / 255), static_cast<std::uint8_t>(a * tint.a / 255)};
    }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Vec2 kCentreAnchor{0.5f, 0.5f};

/// The affine map (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    /// The point that maps to `point`; infinitely far away when the map flattens the plane.
    Vec2 unapply(Vec2 point) const;

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 offset = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                offset.x,
                offset.y};
    }
    constexpr bool operator==(const Transform&) const = default;
};

}  // namespace engine
