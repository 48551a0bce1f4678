#include "engine/graphics/UploadedTextures.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/graphics/Pixels.h"

namespace engine {
namespace {

constexpr std::uint32_t kIdleMilliseconds = 5000;
constexpr float kEnlargedAbove = 1.4f;

}  // namespace

void UploadedTextures::beginFrame(float screenScale) {
    m_screenScale = screenScale;
    m_dwFrameTick = tickCount();
}

const UploadedTextures::Entry& UploadedTextures::use(const TexturePtr& texture, float drawnScale) {
    Entry& entry = m_entries[texture.get()];
    const bool enlarged = (entry.enlarged && !entry.source.expired()) || drawnScale > kEnlargedAbove * m_screenScale;
    const float density = texture->densityFor(enlarged ? 2 * m_screenScale : m_screenScale);
    if (entry.source.expired() || entry.density != density) entry = upload(texture, density);
    entry.enlarged = enlarged;
    entry.lastDrawn = m_dwFrameTick;
    return entry;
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

void UploadedTextures::dropIdle() {
    std::erase_if(m_entries, [this](const auto& item) {
        return item.second.source.expired() || m_dwFrameTick - item.second.lastDrawn > kIdleMilliseconds;
    });
}

}  // namespace engine
