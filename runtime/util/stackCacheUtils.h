#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"

/// Loads what one animation needs, and takes it out of the engine's caches again, newest first, when it goes. The
/// nodes and actions made meanwhile keep their pictures alive.
class stackCacheUtils {
public:
    stackCacheUtils() = default;
    ~stackCacheUtils();
    stackCacheUtils(const stackCacheUtils&) = delete;
    stackCacheUtils& operator=(const stackCacheUtils&) = delete;

    engine::TexturePtr tempCacheTexture2D(std::string_view path);
    void tempCachePlist(std::string_view path);
    /// The file holds one animation, which is cached under the path.
    void tempCacheAnimation(std::string_view path);

private:
    enum class Type { Texture, Plist, Animation };

    struct type_path {
        Type type;
        std::string path;
    };

    std::deque<type_path> m_stack;
};
