#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"

namespace engine {

/// A PNG or JPEG picture, of which only the header is read until it is drawn.
class Picture final : public Texture {
public:
    struct Source {
        std::string name;
        std::string path;
        /// Empty when there is no copy with twice the pixels.
        std::string doublePath;
        /// The file's content, when there is no path.
        std::string bytes;
    };

    /// Both give null for what is no picture, or one too large to show.
    static std::shared_ptr<Picture> fromFile(std::string_view name);
    static std::shared_ptr<Picture> fromBytes(std::string_view name, std::string bytes);

    Picture(Size size, Source source) : Texture(size), m_source(std::move(source)) {}

    const std::string& name() const { return m_source.name; }
    float densityFor(float screenScale) const override;

private:
    friend class PicturesAhead;

    Surface make(float density) const override;
    void reportDamage() const override;

    const Source m_source;
};

}  // namespace engine
