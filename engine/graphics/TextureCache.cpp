#include "engine/graphics/TextureCache.h"

#include <SDL_image.h>

#include "engine/base/Immortal.h"
#include "engine/base/Missing.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Director.h"

namespace engine {

TextureCache& TextureCache::shared() {
    return immortal<TextureCache>();
}

TexturePtr TextureCache::load(std::string_view name) {
    if (TexturePtr texture = find(name)) return texture;
    return enter(name, Picture::fromFile(name));
}

void TextureCache::loadInBackground(std::string_view name, NodeRef<> owner, std::function<void(TexturePtr)> done) {
    // The decoders set themselves up on first use, which two threads must not do at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const auto picture = std::dynamic_pointer_cast<const Picture>(load(name));
    const float density = picture ? picture->densityFor(Director::shared().screenScale()) : 1;
    Director::shared().runInBackground([=, node = std::move(owner), report = std::move(done)]() mutable {
        const TexturePtr texture = picture && picture->prepare(density) ? picture : nullptr;
        Director::shared().post(std::move(node), [texture, callback = std::move(report)] { callback(texture); });
    });
}

TexturePtr TextureCache::addFromMemory(std::string_view name, std::string bytes) {
    return enter(name, Picture::fromBytes(name, std::move(bytes)));
}

TexturePtr TextureCache::enter(std::string_view name, TexturePtr texture) {
    if (texture) {
        m_textures[std::string(name)] = texture;
    } else {
        reportMissing("file", name);
    }
    return texture;
}

TexturePtr TextureCache::find(std::string_view name) const {
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? nullptr : found->second;
}

void TextureCache::remove(std::string_view name) {
    m_textures.erase(std::string(name));
}

void TextureCache::removeUnused() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
