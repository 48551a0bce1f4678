#include "engine/graphics/UploadedTextures.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/graphics/Pixels.h"
#include "engine/graphics/TextureCache.h"

namespace engine {
namespace {

constexpr std::uint32_t kIdleMilliseconds = 5000;
/// Short, because a node that grows or shrinks asks for a new size in every frame.
constexpr std::uint64_t kIdleFramesWhenStretched = 3;
constexpr float kEnlargedAbove = 1.4f;

}  // namespace

float UploadedTextures::densityToShow(const Texture& texture, float drawnScale, float screenScale) {
    return texture.densityFor(drawnScale > kEnlargedAbove ? 2 * screenScale : screenScale);
}

// A texture that a node enlarges gets denser pixels, and keeps them until they are freed. So does one whose pixels
// were made ahead for a node that enlarges it, wherever it is drawn first.
bool UploadedTextures::prepare(const Marks& marks, float screenScale) {
    const std::uint32_t now = tickCount();
    ++m_iFrame;
    bool densityChanged = false;
    bool uploaded = false;
    std::erase_if(m_entries, [](const auto& item) { return item.second.source.expired(); });
    for (const Mark& mark : marks) {
        if (!mark.texture) continue;
        Entry& entry = m_entries[mark.texture.get()];
        const bool enlarged = entry.enlarged || mark.drawnScale() / screenScale > kEnlargedAbove;
        const float wanted = mark.texture->densityFor(enlarged ? 2 * screenScale : screenScale);
        const float density =
            std::max({wanted, mark.texture->densityAhead(), entry.pixels && !entry.shown ? entry.density : 0});
        densityChanged |= entry.pixels && entry.shown && entry.density != density;
        if (entry.density != density) {
            entry = upload(mark.texture, density);
            uploaded = true;
        }
        entry.enlarged = enlarged || density > wanted;
        entry.shown = true;
        entry.lastShown = now;
    }
    if (!uploaded) uploadAhead(now);
    std::erase_if(m_entries, [now](const auto& item) {
        if (now - item.second.lastShown <= kIdleMilliseconds) return false;
        const TexturePtr texture = item.second.source.lock();
        return !texture || !texture->isKept();
    });
    TextureCache::shared().dropUnshownAhead(now, kIdleMilliseconds);
    for (auto& [texture, entry] : m_entries) {
        std::erase_if(entry.stretched,
                      [this](const auto& item) { return m_iFrame - item.second.lastUse > kIdleFramesWhenStretched; });
    }
    return densityChanged;
}

// In a frame that shows nothing new, one picture that a scene keeps ready, and whose pixels are made, moves to the
// screen: so the frame that first shows it need not copy them.
void UploadedTextures::uploadAhead(std::uint32_t now) {
    TextureCache::shared().findMadeAhead([&](const TexturePtr& texture, float density) {
        if (m_entries.contains(texture.get())) return false;
        Entry& entry = m_entries[texture.get()] = upload(texture, density);
        entry.lastShown = now;
        return true;
    });
}

UploadedTextures::Entry UploadedTextures::upload(const TexturePtr& texture, float density) {
    ++m_iUploads;
    Entry entry{texture, density};
    const Surface surface = texture->pixels(density);
    if (!surface) return entry;
    entry.pixels.reset(SDL_CreateTextureFromSurface(&m_renderer, surface.get()));
    if (!entry.pixels) log("cannot show a picture of {} x {}: {}", surface->w, surface->h, SDL_GetError());
    SDL_SetTextureScaleMode(entry.pixels.get(), SDL_ScaleModeLinear);
    entry.pixelsPerUnit = {static_cast<float>(surface->w) / texture->size().width,
                           static_cast<float>(surface->h) / texture->size().height};
    entry.opaque = isOpaque(*surface);
    return entry;
}

SDL_Texture* UploadedTextures::stretched(Entry& entry, const SDL_Rect& part, int width, int height) {
    Stretched& copy = entry.stretched[{part.x, part.y, part.w, part.h, width, height}];
    copy.lastUse = m_iFrame;
    if (copy.pixels) return copy.pixels.get();
    copy.pixels.reset(
        SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!copy.pixels) return nullptr;

    SDL_SetTextureColorMod(entry.pixels.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(entry.pixels.get(), 255);
    SDL_SetTextureBlendMode(entry.pixels.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(&m_renderer, copy.pixels.get());
    SDL_RenderCopy(&m_renderer, entry.pixels.get(), &part, nullptr);
    SDL_SetRenderTarget(&m_renderer, nullptr);
    return copy.pixels.get();
}

}  // namespace engine
