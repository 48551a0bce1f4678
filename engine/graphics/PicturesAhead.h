#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/NodeRef.h"

namespace engine {

class Picture;

/// The pictures that a scene will show, decoded on the background thread while it is built, so that no frame of it
/// waits for a decoder. While this lives each is kept ready: once shown, its pixels stay made while it is not, and
/// loading its file or sheet again gives this same picture. When it goes, they are freed like any other.
///
/// Only a screen that paints needs pixels: without one, nothing is decoded.
class PicturesAhead {
public:
    /// Pixels that arrive once `owner` is gone, and nothing else keeps their picture ahead, are dropped.
    explicit PicturesAhead(Node& owner) : m_owner(owner) {}
    ~PicturesAhead() { clear(); }
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    /// A texture that is no picture, such as a text of the layout, is kept too. `drawnScale` is the most that nodes
    /// will enlarge it; a texture added again at a larger one is made again.
    void add(const TexturePtr& texture, float drawnScale = 1);
    /// The picture of a sheet (a ".plist"), or of a picture file; taken from the caches when they have it.
    void addFile(std::string_view file, float drawnScale = 1);
    /// The same, for a picture that will be shown in `holder`, at the scale at which it draws its children.
    void addFile(std::string_view file, const Node& holder);
    /// Every picture and text that the node and all below it draw, shown or hidden.
    void addDrawnBy(const Node& root);
    void clear();

    std::size_t size() const { return m_vKept.size(); }

private:
    NodeRef<> m_owner;
    std::vector<TexturePtr> m_vKept;
};

}  // namespace engine
