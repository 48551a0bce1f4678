/*
 * Measures and renders characters with SDL_ttf, falling back to a colour emoji font for those that
 * the text font lacks. Each thread gets its own regular and bold instance, so the glyph cache and
 * the current font size need no lock; just opening and closing fonts goes through the shared
 * mutex. Measuring and rendering use the same font at different sizes, so each sets the size it
 * needs first.
 */
#include "engine/text/SystemFont.h"

#include <cmath>
#include <mutex>
#include <utility>

#include "engine/base/Missing.h"
#include "engine/graphics/Pixels.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kBoldFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* kEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr long kSimplifiedChineseFace = 2;
// Advances are read at this many pixels per em, so dividing them by it gives ems.
constexpr int kUnitsPerEm = 1000;
constexpr float kEmojiAdvance = 1.2f;

using FontPtr = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

/// The font library is shared, and two threads must not open or close fonts in it at once. Each thread has fonts of
/// its own, and they may render at the same time.
std::mutex g_libraryMutex;

// The deleter of FontPtr. Fonts in thread-local storage are closed when their thread ends, which
// may be while another thread opens one.
void close(TTF_Font* font) {
    const std::lock_guard lock(g_libraryMutex);
    TTF_CloseFont(font);
}

FontPtr open(const char* file, long face) {
    const std::lock_guard lock(g_libraryMutex);
    if (!TTF_WasInit()) TTF_Init();
    // A null FontPtr does not run its deleter, so a failed open does not lock the mutex a second
    // time.
    FontPtr font(TTF_OpenFontIndex(file, kUnitsPerEm, face), close);
    if (!font) reportMissing("file", file);
    return font;
}

TTF_Font* emojiFont() {
    // Initialised once per thread even when it fails, so a missing file is not tried again for
    // every character.
    thread_local const FontPtr font = open(kEmojiFile, 0);
    return font.get();
}

bool isCommonIdeograph(char32_t character) {
    return character >= 0x4E00 && character <= 0x9FA5;
}

}  // namespace

SystemFont& SystemFont::get(bool bold) {
    if (bold) {
        thread_local SystemFont font(kBoldFile);
        return font;
    }
    thread_local SystemFont font(kRegularFile);
    return font;
}

// Without its file the object still works: glyph() counts one em for each character and render()
// returns no surface.
SystemFont::SystemFont(const char* file) : m_pFont(open(file, kSimplifiedChineseFace)) {
    if (!m_pFont) return;
    // Glyphs then lie exactly where their advances add up to.
    TTF_SetFontHinting(m_pFont.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    TTF_SetFontKerning(m_pFont.get(), SDL_FALSE);
}

SystemFont::Glyph SystemFont::glyph(char32_t character) {
    if (isCommonIdeograph(character) || !m_pFont) return {1};
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    if (isNew) entry->second = lookUp(character);
    return entry->second;
}

SystemFont::Glyph SystemFont::lookUp(char32_t character) {
    // The text font comes first, so a character that both fonts have is set as a letter.
    if (!TTF_GlyphIsProvided32(m_pFont.get(), character) && emojiFont() &&
        TTF_GlyphIsProvided32(emojiFont(), character)) {
        return {kEmojiAdvance, true};
    }
    setSize(kUnitsPerEm);
    int advance = 0;
    TTF_GlyphMetrics32(m_pFont.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return {static_cast<float>(advance) / kUnitsPerEm};
}

float SystemFont::width(std::u32string_view characters) {
    float sum = 0;
    for (const char32_t character : characters) sum += glyph(character).advance;
    return sum;
}

void SystemFont::setSize(float pixelsPerEm) {
    // Sizes are whole points; at 9 dots an inch a point is an eighth of a pixel.
    constexpr int kDotsPerInch = 9;
    // For example, 20.3 pixels become lround(162.4) = 162 points, which are 20.25 pixels.
    constexpr float kPointsPerPixel = 8;
    if (std::exchange(m_pixelsPerEm, pixelsPerEm) == pixelsPerEm) return;
    TTF_SetFontSizeDPI(m_pFont.get(), static_cast<int>(std::lround(pixelsPerEm * kPointsPerPixel)), kDotsPerInch,
                       kDotsPerInch);
}

SystemFont::Run SystemFont::render(std::u32string_view characters, float pixelsPerEm) {
    if (!m_pFont) return {};
    setSize(pixelsPerEm);
    const std::string text = encodeUtf8(characters);
    // Shaded text is an 8-bit surface whose values run from background to foreground, so its bytes
    // serve directly as coverage.
    return {Surface(TTF_RenderUTF8_Shaded(m_pFont.get(), text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255})),
            TTF_FontAscent(m_pFont.get())};
}

// Needs the emoji font, so call it for characters that glyph() has marked as emoji on this thread.
Surface SystemFont::renderEmoji(char32_t character, int width) {
    const Surface large = toArgb(Surface(TTF_RenderGlyph32_Blended(emojiFont(), character, {255, 255, 255, 255})));
    return large ? shrink(*large, width, width * large->h / large->w) : nullptr;
}

}  // namespace engine
