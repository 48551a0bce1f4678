/*
 * Turns a line of text into textured rectangles. A new text or font lays the line out at once into
 * a list of glyph areas, which drawing then replays. Loaded fonts are cached by file name and
 * shared between labels.
 */
#include "engine/text/BitmapLabel.h"

#include <algorithm>
#include <map>

#include "engine/base/Immortal.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Canvas.h"
#include "engine/text/Utf8.h"

namespace engine {

struct BitmapFont {
    TexturePtr texture;
    float height = 0;
    std::map<char32_t, Atlas::Part> glyphs;
};

namespace {

std::shared_ptr<const BitmapFont> loadFont(const std::string& file) {
    // A reference into the map, filled by the assignment at the end. A failed load leaves it null,
    // so the next request for that file tries again.
    auto& cached = immortal<std::map<std::string, std::shared_ptr<const BitmapFont>>>()[file];
    if (cached || file.empty()) return cached;
    const auto atlas = loadAtlas(file, {"font", "glyph", "char"});
    if (!atlas) return nullptr;
    BitmapFont font{atlas->texture, atlas->height};
    for (const Atlas::Part& part : atlas->parts) {
        // Keys that do not decode to exactly one character are skipped, and the first of two equal
        // keys wins.
        if (const std::u32string key = decodeUtf8(part.key); key.size() == 1) font.glyphs.emplace(key.front(), part);
    }
    return cached = std::make_shared<BitmapFont>(std::move(font));
}

}  // namespace

BitmapLabel::BitmapLabel(std::string text, std::string_view fontFile) : m_strText(std::move(text)) {
    setAnchor(kCentreAnchor);
    setFont(fontFile);
}

void BitmapLabel::setText(std::string text) {
    if (text == m_strText) return;
    m_strText = std::move(text);
    layOut();
}

void BitmapLabel::setFont(std::string_view fontFile) {
    if (fontFile == m_strFontFile) return;
    m_strFontFile = fontFile;
    m_pFont = loadFont(m_strFontFile);
    layOut();
}

void BitmapLabel::layOut() {
    m_vGlyphs.clear();
    // Asked for here because setSize redraws only on a new size, and another text may be just as
    // large.
    redraw();
    if (!m_pFont) return setSize({});
    float pen = 0;
    float width = 0;
    for (const char32_t character : decodeUtf8(m_strText)) {
        const auto found = m_pFont->glyphs.find(character);
        if (found == m_pFont->glyphs.end()) continue;
        const Rect& source = found->second.rect;
        // Glyphs are aligned at their tops: in a font 20 high, one of height 8 starts at 12. Two
        // glyphs 8 wide with advance 9 start at 0 and 9, and the label is 18 wide, the larger of
        // 17 and the pen.
        m_vGlyphs.push_back({source, {pen, m_pFont->height - source.height, source.width, source.height}});
        width = std::max(width, pen + source.width);
        pen += found->second.advance;
    }
    setSize({std::max(width, pen), m_pFont->height});
}

// Any text may come, so a survey learns of the font's picture even while there is none.
void BitmapLabel::draw(Canvas& canvas) const {
    if (canvas.isSurvey() && m_vGlyphs.empty() && m_pFont) canvas.drawTexture(m_pFont->texture, {}, {});
    for (const PlacedGlyph& glyph : m_vGlyphs) canvas.drawTexture(m_pFont->texture, glyph.source, glyph.area);
}

}  // namespace engine
