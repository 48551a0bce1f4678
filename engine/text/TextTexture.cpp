/*
 * Rasterises a laid-out text at the density asked for. make() scales positions from design units
 * to pixels and lets the Typesetter gather letters as one coverage map and emoji as separate
 * pictures. It then paints the outline, the letters over it and the emoji last, so the outline
 * does not cover what it surrounds. Colour comes in only at the painting stage, which is why one
 * coverage map serves both outline and letters.
 */
#include "engine/text/TextTexture.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/graphics/Pixels.h"
#include "engine/text/SystemFont.h"

namespace engine {
namespace {

/// Below the top of a line. It centres the square of an ideograph, of which 0.88 lies above the baseline.
constexpr float kBaselineInEms = (kLineHeightInEms - 1) / 2 + 0.88f;
// Glyphs may reach beyond their advance, and without this margin they would be cut off at the
// texture's edge.
constexpr float kOverhangInEms = 0.1f;
/// Thousands of lines fit into one message. Such a text is drawn coarsely, not into gigabytes.
constexpr float kMostPixels = 8e6f;

int whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

Rect areaOf(const TextLayout& layout, const TextStyle& style) {
    // An outline of 2 and a font size of 24 give ceil(2 + 2.4) = 5 units on every side.
    const float margin = std::ceil(std::max(0.0f, style.outlineWidth) + layout.fontSize * kOverhangInEms);
    const Rect& block = layout.block;
    return {block.x - margin, block.y - margin, block.width + 2 * margin, block.height + 2 * margin};
}

/// How much of each pixel is covered by ink.
struct Ink {
    Ink(int columns, int rows) : width(columns), height(rows), coverage(static_cast<std::size_t>(columns) * rows) {}

    /// Lays other coverage over `place`, at a strength of 0 to 255.
    void add(const std::uint8_t* source, int pitch, const SDL_Rect& place, int strength = 255) {
        // Clips to the map. At place.x = -3 the loop starts at source column 3, which lands in
        // column 0.
        const int firstColumn = std::max(0, -place.x);
        const int endColumn = std::min(place.w, width - place.x);
        for (int y = std::max(0, -place.y); y < std::min(place.h, height - place.y); ++y) {
            const std::uint8_t* from = source + std::ptrdiff_t{y} * pitch;
            std::uint8_t* to = coverage.data() + std::ptrdiff_t{place.y + y} * width;
            std::uint8_t* row = to + place.x;
            if (strength == 255) {
                // Most of a thick pen is at full strength, and this loop the processor does many pixels at a time.
                for (int x = firstColumn; x < endColumn; ++x) row[x] = std::max(row[x], from[x]);
                continue;
            }
            for (int x = firstColumn; x < endColumn; ++x) {
                // A value of 200 at strength 128 becomes 100. The larger value wins instead of the
                // sum, so overlapping stamps do not build up or overflow.
                const int value = from[x] * strength / 255;
                if (value > row[x]) row[x] = static_cast<std::uint8_t>(value);
            }
        }
    }

    /// The ink as a round pen of that radius would trace it. Only the rectangle that has ink is traced.
    Ink thickened(float radius) const {
        // Stamps go into a second map, since writing into the one being read would spread the ink
        // further with each stamp.
        Ink thick(width, height);
        const SDL_Rect inked = inkedPart();
        const std::uint8_t* source = coverage.data() + std::ptrdiff_t{inked.y} * width + inked.x;
        const int reach = static_cast<int>(std::ceil(radius));
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                // The pen's edge fades over one pixel. With a radius of 1.5, offset (1, 1) has
                // full strength, (2, 0) has 0.5 and (2, 1) about 0.26. Offsets beyond `reach`
                // would come out at zero or less.
                const float strength = std::min(1.0f, radius + 1 - static_cast<float>(std::hypot(x, y)));
                if (strength > 0) {
                    thick.add(source, width, {inked.x + x, inked.y + y, inked.w, inked.h}, whole(strength * 255));
                }
            }
        }
        return thick;
    }

    /// The smallest rectangle outside which there is no ink.
    SDL_Rect inkedPart() const {
        // These start inside out, so a map without ink yields an empty rectangle and thickened()
        // adds nothing.
        int left = width;
        int right = 0;
        int top = height;
        int bottom = 0;
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* row = coverage.data() + std::ptrdiff_t{y} * width;
            const auto first = std::find_if(row, row + width, [](std::uint8_t value) { return value > 0; });
            if (first == row + width) continue;
            const auto last = std::find_if(std::make_reverse_iterator(row + width), std::make_reverse_iterator(first),
                                           [](std::uint8_t value) { return value > 0; });
            left = std::min(left, static_cast<int>(first - row));
            // The base of a reverse iterator lies one past its element: ink in columns 3 to 7
            // gives left 3, right 8 and a width of 5.
            right = std::max(right, static_cast<int>(last.base() - row));
            top = std::min(top, y);
            bottom = y + 1;
        }
        return right > left ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
    }

    int width;
    int height;
    std::vector<std::uint8_t> coverage;
};

struct PlacedEmoji {
    Surface picture;
    SDL_Rect place;
};

/// Sets lines of text: letters as ink, which is coloured afterwards, and emoji as pictures.
struct Typesetter {
    void setLine(std::u32string_view rest, Vec2 topLeft) {
        while (!rest.empty()) {
            const auto emoji = std::ranges::find_if(rest, [this](char32_t each) { return font.glyph(each).isEmoji; });
            // Either the letters up to the next emoji or a single emoji: "ab😀c" becomes "ab", "😀"
            // and "c". The minimum of 1 takes the emoji when it comes first.
            const std::u32string_view run = rest.substr(0, std::max<std::ptrdiff_t>(1, emoji - rest.begin()));
            const float width = font.width(run) * pixelsPerEm;
            if (emoji == rest.begin()) {
                setEmoji(run.front(), topLeft, width);
            } else {
                setLetters(run, topLeft);
            }
            // Advances by the measured width, unrounded, so that runs stay where the layout put
            // them and rounding does not add up along the line.
            topLeft.x += width;
            rest.remove_prefix(run.size());
        }
    }

    void setLetters(std::u32string_view letters, Vec2 topLeft) {
        const auto [surface, baseline] = font.render(letters, pixelsPerEm);
        if (!surface) return;
        // At 20 pixels per em the baseline is 20.1 below the top of the line. For a line at 5 and
        // an ascent of 23, the surface starts at 25 - 23 = 2.
        const int top = whole(topLeft.y + kBaselineInEms * pixelsPerEm) - baseline;
        ink.add(static_cast<const std::uint8_t*>(surface->pixels), surface->pitch,
                {whole(topLeft.x), top, surface->w, surface->h});
    }

    void setEmoji(char32_t character, Vec2 topLeft, float width) {
        Surface picture = SystemFont::renderEmoji(character, whole(width));
        if (!picture) return;
        const int top = whole(topLeft.y + (kLineHeightInEms * pixelsPerEm - static_cast<float>(picture->h)) / 2);
        // The size in `place` stays zero, because the blit takes it from the picture.
        emojis.push_back({std::move(picture), {whole(topLeft.x), top}});
    }

    // make() initialises these by position, so their order matters.
    SystemFont& font;
    float pixelsPerEm;
    Ink ink;
    std::vector<PlacedEmoji> emojis;
};

/// `front` laid over `back`. Where neither shows, the colour is the one that scaling should blend towards.
Color over(Color front, Color back) {
    // White at alpha 128 over opaque black leaves the back a share of 127. The result is opaque,
    // with channels of 128.
    const int backShare = back.a * (255 - front.a) / 255;
    const int alpha = front.a + backShare;
    if (alpha == 0) return back;
    const auto mix = [&](int one, int other) {
        return static_cast<std::uint8_t>((one * front.a + other * backShare) / alpha);
    };
    return {mix(front.r, back.r), mix(front.g, back.g), mix(front.b, back.b), static_cast<std::uint8_t>(alpha)};
}

void paint(SDL_Surface& surface, const Ink& ink, Color color) {
    auto coverage = ink.coverage.begin();
    const std::uint32_t blank = toPixel({color.r, color.g, color.b, 0});
    for (std::uint32_t& pixel : pixelsOf(surface)) {
        // Untouched pixels take the ink's colour at zero alpha, so that scaling does not blend the
        // edges towards black.
        if (pixel == 0) pixel = blank;
        // Walks the map in step with the pixels, so the ink must have the surface's dimensions, as
        // make() sees to.
        if (const std::uint8_t alpha = *coverage++) pixel = toPixel(over(color * Color{.a = alpha}, toColor(pixel)));
    }
}

}  // namespace

// The base class is initialised first, so areaOf() reads the layout before it is moved into the
// member.
TextTexture::TextTexture(TextLayout layout, const TextStyle& style)
    : Texture(areaOf(layout, style).size()), m_layout(std::move(layout)), m_style(style) {}

Rect TextTexture::area() const {
    return areaOf(m_layout, m_style);
}

Surface TextTexture::make(float density) const {
    // A text of 1000 by 20000 units is limited to sqrt(8e6 / 2e7), or about 0.63 pixels per unit.
    density = std::min(density, std::sqrt(kMostPixels / (size().width * size().height)));
    Surface surface = makeSurface(whole(size().width * density), whole(size().height * density));
    if (!surface) return nullptr;

    Typesetter typesetter{SystemFont::get(m_style.bold), m_layout.fontSize * density, Ink(surface->w, surface->h)};
    const float margin = m_layout.block.x - area().x;
    float top = margin;
    for (const TextLayout::Line& line : m_layout.lines) {
        // Aligns the line within the block, which the layout has already aligned within the label.
        // A centred line of 60 in a block of 100 starts 20 in from the margin.
        const float left = margin + (m_layout.block.width - line.width) * leftShare(m_style.hAlign);
        typesetter.setLine(line.characters, Vec2{left, top} * density);
        top += m_layout.fontSize * kLineHeightInEms;
    }

    if (m_style.outlineWidth > 0) {
        paint(*surface, typesetter.ink.thickened(m_style.outlineWidth * density), m_style.outlineColor);
    }
    paint(*surface, typesetter.ink, m_style.color);
    for (auto& [picture, place] : typesetter.emojis) {
        // Copies the picture's pixels with their alpha instead of blending them, so they replace
        // any ink beneath.
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(picture.get(), nullptr, surface.get(), &place);
    }
    return surface;
}

}  // namespace engine
