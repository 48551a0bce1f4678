/*
 * Each load notes its kind and path on a stack before it asks the shared cache, and the destructor
 * walks that stack backwards to undo the loads.
 */
#include "runtime/util/stackCacheUtils.h"

#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/TextureCache.h"

stackCacheUtils::~stackCacheUtils() {
    // The path refers into the last entry, so the entry is popped in the loop's step, after the
    // cache has used it.
    for (; !m_stack.empty(); m_stack.pop_back()) {
        const auto& [type, path] = m_stack.back();
        switch (type) {
            case Type::Texture: engine::TextureCache::shared().remove(path); break;
            case Type::Plist: engine::SpriteFrameCache::shared().removeSheet(path); break;
            case Type::Animation: engine::AnimationCache::shared().remove(path); break;
        }
    }
}

engine::TexturePtr stackCacheUtils::tempCacheTexture2D(std::string_view path) {
    m_stack.push_back({Type::Texture, std::string(path)});
    return engine::TextureCache::shared().load(path);
}

void stackCacheUtils::tempCachePlist(std::string_view path) {
    m_stack.push_back({Type::Plist, std::string(path)});
    engine::SpriteFrameCache::shared().addSheet(path);
}

void stackCacheUtils::tempCacheAnimation(std::string_view path) {
    m_stack.push_back({Type::Animation, std::string(path)});
    engine::AnimationCache::shared().addFile(path);
}
