#pragma once

#include <SDL.h>

#include <unordered_map>

#include "engine/graphics/Texture.h"

namespace engine {

/// The pixels that one renderer holds. They are made when a texture is first drawn and freed soon after it last was,
/// so memory follows what is on the screen and not what is loaded.
class UploadedTextures {
public:
    struct Entry {
        std::weak_ptr<const Texture> source;
        float density = 0;
        /// Null for a damaged picture, which is not tried again.
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> pixels{nullptr, SDL_DestroyTexture};
        Vec2 pixelsPerUnit;
        bool opaque = false;
        bool enlarged = false;
        std::uint32_t lastDrawn = 0;
    };

    explicit UploadedTextures(SDL_Renderer& renderer) : m_renderer(renderer) {}

    void beginFrame(float screenScale);
    /// `drawnScale` is the screen's scale times that of the node. A texture that a node enlarges gets denser pixels,
    /// and keeps them until they are freed.
    const Entry& use(const TexturePtr& texture, float drawnScale);
    void dropIdle();
    void clear() { m_entries.clear(); }
    int uploadCount() const { return m_iUploads; }

private:
    Entry upload(const TexturePtr& texture, float density);

    SDL_Renderer& m_renderer;
    std::unordered_map<const Texture*, Entry> m_entries;
    float m_screenScale = 1;
    std::uint32_t m_dwFrameTick = 0;
    int m_iUploads = 0;
};

}  // namespace engine
