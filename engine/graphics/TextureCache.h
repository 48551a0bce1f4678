#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/NodeRef.h"

namespace engine {

class Picture;

/// The PNG and JPEG pictures by name. A picture "2x/<name>" with twice the pixels is used on large screens.
/// Removing an entry never harms a node that still shows it.
///
/// Pixels are made when a picture is first drawn, unless they have been decoded ahead on the background thread. Such
/// pixels are handed over to the picture here, on the engine's thread, and nowhere else; no lock is held while a
/// picture is decoded. A picture drawn before its pixels arrive decodes them at once, and the late ones are dropped.
class TextureCache {
public:
    static TextureCache& shared();

    /// The picture in that file: the entry, else the one that a scene keeps ahead (`PicturesAhead`), else a new one;
    /// null, and reported as missing, when it is absent or no picture.
    TexturePtr load(std::string_view name);
    /// The same without entering it or reporting anything, for what holds its own pictures, such as a sheet.
    TexturePtr open(std::string_view name);

    /// Decodes the picture on the background thread and hands its pixels over on the engine's thread, unless it has
    /// been drawn meanwhile, or `owner` is gone and nothing keeps the picture ahead. Then, if `owner` lives, calls
    /// `done` with the picture, or with null when it is damaged, which is then reported as missing. In the order of
    /// asking. `drawnScale` is the most that nodes will enlarge it.
    void decodeAhead(const TexturePtr& texture, NodeRef<> owner, std::function<void(TexturePtr)> done = {},
                     float drawnScale = 1);
    /// Loads and decodes it ahead, then calls `done` (with null on failure) unless `owner` is gone.
    void loadInBackground(std::string_view name, NodeRef<> owner, std::function<void(TexturePtr)> done);

    /// Enters the bytes of a picture file under `name`, in place of any earlier entry; null when they are no picture.
    TexturePtr addFromMemory(std::string_view name, std::string bytes);

    /// The entry, without loading or reporting anything.
    TexturePtr find(std::string_view name) const;
    void remove(std::string_view name);
    void removeUnused();

    /// Offers `take` the pictures kept ahead whose pixels wait to be taken, with their density, until it says true.
    void findMadeAhead(const std::function<bool(const TexturePtr&, float)>& take);
    /// Frees the pixels made ahead more than that long ago that still wait to be shown, unless a scene keeps their
    /// texture ahead: a text made for a hidden node lasts no longer than one shown.
    void dropUnshownAhead(std::uint32_t now, std::uint32_t idleMilliseconds);

private:
    friend class PicturesAhead;

    TexturePtr enter(std::string_view name, TexturePtr texture);
    std::shared_ptr<const Picture> findKept(std::string_view name);

    std::map<std::string, TexturePtr, std::less<>> m_textures;
    /// By file name, the pictures that scenes keep ahead.
    std::map<std::string, std::weak_ptr<const Picture>, std::less<>> m_kept;
    /// Those whose pixels have been made ahead, which may wait still.
    std::vector<std::weak_ptr<const Texture>> m_vMadeAhead;
};

}  // namespace engine
