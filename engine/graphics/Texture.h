#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/scene/Geometry.h"

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// The pixels that frames have had to make themselves, as none were made ahead at that density.
struct MadeInFrames {
    int count = 0;
    /// Of the engine's thread.
    std::chrono::microseconds cpuTime{};
};

/// A picture that knows its size and can make its pixels on demand. It holds none itself: a painter asks for them when
/// it first draws the picture, and drops them when it has not for a while. They may have been made ahead, on the
/// background thread (`TextureCache::decodeAhead`); then they wait here until they are asked for, or for as long as
/// shown pixels are kept.
class Texture {
public:
    explicit Texture(Size size) : m_size(size) {}
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// In design units, whatever the density.
    Size size() const { return m_size; }

    /// The pixels per design unit that the picture offers to a screen of that scale.
    virtual float densityFor(float screenScale) const = 0;

    /// 32-bit ARGB pixels at a density that `densityFor` gave; null when the picture is damaged. Those made ahead when
    /// they have that density, else made now, and then any still on their way are dropped. On the engine's thread.
    Surface pixels(float density) const;

    /// The density of the pixels made ahead and not yet taken, or on their way; 0 when there are none. On the engine's
    /// thread.
    float densityAhead() const;

    /// Whether a scene that is still about keeps it ready to show, so that its pixels stay made while it is not shown.
    bool isKept() const { return m_iKeepers > 0; }

    /// Since the process began.
    static MadeInFrames madeInFrames() { return s_madeInFrames; }

protected:
    /// Called on any thread, so it may read only what no thread changes. Reports nothing.
    virtual Surface make(float density) const = 0;
    /// Tells of a picture whose pixels cannot be made.
    virtual void reportDamage() const {}

private:
    friend class TextureCache;
    friend class PicturesAhead;

    /// Pixels being made on the background thread, and whether they are still wanted when it starts and ends.
    struct Ahead {
        explicit Ahead(float wantedDensity) : density(wantedDensity) {}
        const float density;
        std::atomic<bool> wanted = true;
    };

    /// Takes the pixels of `ahead`, unless it has been dropped; says whether there were any to take.
    bool handOver(const Ahead& ahead, Surface pixels) const;
    void dropAhead() const;

    Size m_size;
    // The engine's thread only; the background thread sees `Ahead` alone.
    mutable std::shared_ptr<Ahead> m_pAhead;
    mutable Surface m_pHandedOver;
    mutable float m_handedOverDensity = 0;
    mutable std::uint32_t m_dwHandedOverAt = 0;
    /// The scenes that keep it ahead (`PicturesAhead`).
    mutable int m_iKeepers = 0;
    /// The engine's thread only.
    static inline MadeInFrames s_madeInFrames;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
