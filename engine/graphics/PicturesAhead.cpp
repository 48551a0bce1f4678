#include "engine/graphics/PicturesAhead.h"

#include <algorithm>
#include <map>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/UploadedTextures.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr std::string_view kSheetEnding = ".plist";

}  // namespace

// A picture is also found by its file, so that loading it again gives the one kept.
void PicturesAhead::add(const TexturePtr& texture, float drawnScale) {
    if (!texture) return;
    TextureCache& cache = TextureCache::shared();
    if (std::ranges::count(m_vKept, texture) == 0) {
        ++texture->m_iKeepers;
        const auto picture = std::dynamic_pointer_cast<const Picture>(texture);
        if (picture && !cache.findKept(picture->name())) cache.m_kept[picture->name()] = picture;
        m_vKept.push_back(texture);
    }
    if (UploadedTextures::anyScreen()) cache.decodeAhead(texture, m_owner, {}, drawnScale);
}

void PicturesAhead::addFile(std::string_view file, float drawnScale) {
    const TexturePtr picture =
        file.ends_with(kSheetEnding) ? SpriteFrameCache::shared().pictureOf(file) : TextureCache::shared().open(file);
    add(picture, drawnScale);
}

void PicturesAhead::addFile(std::string_view file, const Node& holder) {
    const Transform toWorld = holder.toWorldTransform();
    addFile(file, Vec2{toWorld.a, toWorld.b}.length());
}

// A survey draws on a canvas of one pixel per unit, so a mark's scale is that of its node, wherever the node lies.
// A texture that several nodes draw is made once, at the density of the largest.
void PicturesAhead::addDrawnBy(const Node& root) {
    Canvas canvas = Canvas::survey();
    root.survey(canvas);
    std::vector<std::pair<TexturePtr, float>> drawn;
    std::map<const Texture*, std::size_t> places;
    for (const Mark& mark : canvas.takeMarks()) {
        if (!mark.texture) continue;
        const auto [place, isNew] = places.try_emplace(mark.texture.get(), drawn.size());
        if (isNew) drawn.emplace_back(mark.texture, 0);
        float& scale = drawn[place->second].second;
        scale = std::max(scale, mark.drawnScale());
    }
    for (const auto& [texture, scale] : drawn) add(texture, scale);
}

// A picture that nothing keeps ahead any more drops pixels that were never shown, and any still on their way.
void PicturesAhead::clear() {
    for (const auto& texture : m_vKept) {
        if (--texture->m_iKeepers == 0) texture->dropAhead();
    }
    m_vKept.clear();
}

}  // namespace engine
