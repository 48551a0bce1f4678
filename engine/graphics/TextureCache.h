#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/scene/NodeRef.h"

namespace engine {

/// The PNG and JPEG pictures by name. A picture "2x/<name>" with twice the pixels is used on large screens.
/// Removing an entry never harms a node that still shows it.
class TextureCache {
public:
    static TextureCache& shared();

    /// The picture in that file; null, and reported as missing, when it is absent or no picture.
    TexturePtr load(std::string_view name);

    /// Decodes it on the background thread, then calls `done` (with null on failure) unless `owner` is gone.
    void loadInBackground(std::string_view name, NodeRef<> owner, std::function<void(TexturePtr)> done);

    /// Enters the bytes of a picture file under `name`, in place of any earlier entry; null when they are no picture.
    TexturePtr addFromMemory(std::string_view name, std::string bytes);

    /// The entry, without loading or reporting anything.
    TexturePtr find(std::string_view name) const;
    void remove(std::string_view name);
    void removeUnused();

private:
    TexturePtr enter(std::string_view name, TexturePtr texture);

    std::map<std::string, TexturePtr, std::less<>> m_textures;
};

}  // namespace engine
