/*
 * Finds named pictures in sheets and caches animations by name. A sheet enters the cache with its
 * texture and the rectangles of its frames, and gets a rising serial number that decides between
 * sheets sharing a frame name. loadImage searches the sheets first and falls back to the texture
 * cache, wrapping a whole file as a single frame.
 */
#include "engine/graphics/SpriteFrame.h"

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Missing.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/TextureCache.h"

namespace engine {
namespace {

constexpr Atlas::Format kSheetFormat{"sheet", "frame", "name"};

}  // namespace

SpriteFrame SpriteFrame::whole(std::string name, TexturePtr texture) {
    if (!texture) return {};
    // Measured while `texture` still holds the picture, as the next line moves it away.
    const Rect rect = Rect::of(texture->size());
    return {std::move(name), std::move(texture), rect};
}

SpriteFrameCache& SpriteFrameCache::shared() {
    return immortal<SpriteFrameCache>();
}

bool SpriteFrameCache::addSheet(std::string_view file) {
    auto entry = m_sheets.find(file);
    if (entry == m_sheets.end()) {
        auto atlas = loadAtlas(file, kSheetFormat);
        if (!atlas) return false;
        entry = m_sheets.emplace(file, Sheet{atlas->texture}).first;
        // When a sheet repeats a name, emplace keeps the first rectangle.
        for (Atlas::Part& part : atlas->parts) entry->second.frames.emplace(std::move(part.key), part.rect);
    }
    // Adding a loaded sheet again reads nothing but makes it the newest: with A at 1 and B at 2,
    // adding A again gives it 3, and its frames win.
    entry->second.serial = ++m_dwAdded;
    return true;
}

TexturePtr SpriteFrameCache::pictureOf(std::string_view file) const {
    if (const auto sheet = m_sheets.find(file); sheet != m_sheets.end()) return sheet->second.texture;
    const auto atlas = loadAtlas(file, kSheetFormat);
    return atlas ? atlas->texture : nullptr;
}

void SpriteFrameCache::removeSheet(std::string_view file) {
    m_sheets.erase(std::string(file));
}

void SpriteFrameCache::removeUnused() {
    // A count of one is the cache's own reference; any SpriteFrame cut from the sheet holds
    // another.
    std::erase_if(m_sheets, [](const auto& entry) { return entry.second.texture.use_count() == 1; });
}

SpriteFrame SpriteFrameCache::find(std::string_view name) const {
    SpriteFrame found;
    unsigned newest = 0;
    for (const auto& [file, sheet] : m_sheets) {
        const auto frame = sheet.frames.find(name);
        // Serials start at 1, so the first match always passes the initial 0.
        if (frame == sheet.frames.end() || sheet.serial < newest) continue;
        // The frame shares ownership of the texture, so it outlives the removal of its sheet.
        found = {frame->first, sheet.texture, frame->second};
        newest = sheet.serial;
    }
    return found;
}

SpriteFrame loadImage(std::string_view name) {
    if (name.empty()) return {};
    if (SpriteFrame frame = SpriteFrameCache::shared().find(name)) return frame;
    TextureCache& textures = TextureCache::shared();
    // A name that is not a plain file name goes to the texture cache even when no file is found.
    // That load reports its own failure, so the report below is for plain names found nowhere.
    if (textures.find(name) || Files::shared().find(name) || !isPlainFileName(name)) {
        return SpriteFrame::whole(std::string(name), textures.load(name));
    }
    reportMissing("frame", name);
    return {};
}

AnimationCache& AnimationCache::shared() {
    return immortal<AnimationCache>();
}

void AnimationCache::add(std::string name, Animation animation) {
    m_animations[std::move(name)] = std::move(animation);
}

std::optional<Animation> AnimationCache::find(std::string_view name) const {
    const auto found = m_animations.find(name);
    if (found == m_animations.end()) return std::nullopt;
    // A copy, which stays valid after the entry is replaced or removed.
    return found->second;
}

void AnimationCache::remove(std::string_view name) {
    m_animations.erase(std::string(name));
}

}  // namespace engine
