#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Texture.h"

namespace engine {

/// A texture and its named parts: what sheets and bitmap fonts have in common.
struct Atlas {
    /// The names that one kind of file gives its root element, its parts, and the attribute that tells them apart.
    struct Format {
        const char* root;
        const char* part;
        const char* key;
    };
    struct Part {
        std::string key;
        Rect rect;
        float advance = 0;
    };

    TexturePtr texture;
    float height = 0;
    std::vector<Part> parts;
};

/// Nothing, and a report, when the file or the texture beside it is absent or damaged. Parts that do not lie inside the
/// texture are left out.
std::optional<Atlas> loadAtlas(std::string_view file, const Atlas::Format& format);

}  // namespace engine
