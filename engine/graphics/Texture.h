#pragma once

#include <memory>

#include "engine/scene/Geometry.h"

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A picture that knows its size and can make its pixels on demand. It holds none itself: a painter asks for them when
/// it first draws the picture, and drops them when it has not for a while.
class Texture {
public:
    explicit Texture(Size size) : m_size(size) {}
    virtual ~Texture() = default;

    /// In design units, whatever the density.
    Size size() const { return m_size; }

    /// The pixels per design unit that the picture offers to a screen of that scale.
    virtual float densityFor(float screenScale) const = 0;

    /// 32-bit ARGB pixels at a density that `densityFor` gave; null when the picture is damaged.
    virtual Surface pixels(float density) const = 0;

private:
    Size m_size;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
