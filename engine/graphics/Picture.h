#pragma once

#include <mutex>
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

    float densityFor(float screenScale) const override;
    Surface pixels(float density) const override;

    /// Decodes now, on any thread, what the next `pixels` will hand over. Says whether the picture is sound.
    bool prepare(float density) const;

private:
    Surface decode(float density) const;

    Source m_source;
    mutable std::mutex m_mutex;
    mutable Surface m_pPrepared;
    mutable float m_preparedDensity = 0;
};

}  // namespace engine
