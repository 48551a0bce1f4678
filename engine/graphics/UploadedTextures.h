#pragma once

#include <SDL.h>

#include <array>
#include <map>
#include <unordered_map>

#include "engine/graphics/Mark.h"

namespace engine {

/// The pixels that one renderer holds. They are made when a texture is first shown and freed soon after it last was,
/// so memory follows what is on the screen and not what is loaded. Those of a texture that a scene keeps ready stay
/// while it does, and may be made before it is first shown.
class UploadedTextures {
public:
    struct Destroy {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    using Pixels = std::unique_ptr<SDL_Texture, Destroy>;

    struct Stretched {
        Pixels pixels;
        std::uint64_t lastUse = 0;
    };

    struct Entry {
        std::weak_ptr<const Texture> source;
        float density = 0;
        /// Null for a damaged picture, which is not tried again.
        Pixels pixels;
        Vec2 pixelsPerUnit;
        bool opaque = false;
        bool enlarged = false;
        /// False while it has only been made ahead.
        bool shown = false;
        std::uint32_t lastShown = 0;
        /// By the part's rectangle, and the width and height that it is stretched to.
        std::map<std::array<int, 6>, Stretched> stretched;
    };

    explicit UploadedTextures(SDL_Renderer& renderer) : m_renderer(renderer) { ++s_iScreens; }
    ~UploadedTextures() { --s_iScreens; }
    UploadedTextures(const UploadedTextures&) = delete;
    UploadedTextures& operator=(const UploadedTextures&) = delete;

    /// The density of the pixels that a texture needs where nodes draw it at most this many times its size.
    static float densityToShow(const Texture& texture, float drawnScale, float screenScale);
    /// Whether any screen paints, and so needs pixels.
    static bool anyScreen() { return s_iScreens > 0; }

    /// Makes the pixels that these marks need, and frees those that none has needed for a while. Says whether a
    /// texture has changed its density, and so looks different wherever it is shown.
    bool prepare(const Marks& marks, float screenScale);
    /// The texture must be that of a prepared mark.
    Entry& of(const Texture& texture) { return m_entries.at(&texture); }

    /// A part of a texture at another size, or null. In software, stretching is slow, and gives other pixels when it is
    /// clipped; so it is done once and whole, and kept while it is used.
    SDL_Texture* stretched(Entry& entry, const SDL_Rect& part, int width, int height);

    void clear() { m_entries.clear(); }
    int uploadCount() const { return m_iUploads; }

private:
    Entry upload(const TexturePtr& texture, float density);
    void uploadAhead(std::uint32_t now);

    SDL_Renderer& m_renderer;
    std::unordered_map<const Texture*, Entry> m_entries;
    std::uint64_t m_iFrame = 0;
    int m_iUploads = 0;
    /// The engine's thread only.
    static inline int s_iScreens = 0;
};

}  // namespace engine
