#pragma once

#include <SDL_ttf.h>

#include <string_view>
#include <unordered_map>

#include "engine/graphics/Texture.h"

namespace engine {

/// One weight of the system's font, with the colour emoji font behind it. Widths are in ems, so text breaks into the
/// same lines on every screen.
class SystemFont {
public:
    struct Glyph {
        float advance = 0;
        bool isEmoji = false;
    };

    /// 8-bit coverage, and the row of its baseline.
    struct Run {
        Surface coverage;
        int baseline = 0;
    };

    /// That of the calling thread: text may be rasterised on the background thread too.
    static SystemFont& get(bool bold);
    explicit SystemFont(const char* file);

    Glyph glyph(char32_t character);
    float width(std::u32string_view characters);
    Run render(std::u32string_view characters, float pixelsPerEm);
    static Surface renderEmoji(char32_t character, int width);

private:
    Glyph lookUp(char32_t character);
    void setSize(float pixelsPerEm);

    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> m_pFont;
    float m_pixelsPerEm = 0;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

}  // namespace engine
