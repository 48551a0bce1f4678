/*
 * Keeps pictures by name and has their pixels decoded on the background thread before they are
 * drawn. A request leaves a shared Ahead record in the texture, the background job makes the
 * pixels, and a callback posted to the engine's thread hands them over if that record is still
 * current. The pixels then wait in the texture until a painter takes them or they have been idle
 * too long. Entries own their pictures, while kept and decoded-ahead ones are held only weakly.
 */
#include "engine/graphics/TextureCache.h"

#include <SDL_image.h>

#include "engine/base/Immortal.h"
#include "engine/base/Missing.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/Pixels.h"
#include "engine/graphics/UploadedTextures.h"
#include "engine/scene/Director.h"

namespace engine {

TextureCache& TextureCache::shared() {
    return immortal<TextureCache>();
}

TexturePtr TextureCache::load(std::string_view name) {
    if (TexturePtr texture = find(name)) return texture;
    // Entering the kept picture lets all users share one object, along with any pixels already
    // waiting in it.
    if (TexturePtr kept = findKept(name)) return enter(name, std::move(kept));
    return enter(name, Picture::fromFile(name));
}

TexturePtr TextureCache::open(std::string_view name) {
    if (TexturePtr kept = findKept(name)) return kept;
    return Picture::fromFile(name);
}

// Making pixels reads only what the picture was made of, which no thread changes; all that the picture keeps of them
// is set by the hand-over, on the engine's thread. The background thread holds the picture only while it makes them,
// so one that is dropped before its turn costs nothing.
void TextureCache::decodeAhead(const TexturePtr& texture, NodeRef<> owner, std::function<void(TexturePtr)> done,
                               float drawnScale) {
    // The decoders set themselves up on first use, which two threads must not do at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    keepPixelFormats();
    const float screenScale = Director::shared().screenScale();
    // With no texture the density goes unused; the job still runs, so that `done` is called with
    // null in its turn.
    const float density = texture ? UploadedTextures::densityToShow(*texture, drawnScale, screenScale) : 1;
    // Denser pixels serve a smaller drawing too.
    if (texture && !done && texture->densityAhead() >= density) return;
    std::shared_ptr<Texture::Ahead> ahead;
    if (texture) {
        // Cancels the earlier request, whose job then skips decoding or has its pixels refused.
        texture->dropAhead();
        texture->m_pAhead = ahead = std::make_shared<Texture::Ahead>(density);
    }

    Director::shared().runInBackground(
        [weak = std::weak_ptr(texture), ahead, node = std::move(owner), report = std::move(done)]() mutable {
            // Copyable, as a posted callback must be.
            auto pixels = std::make_shared<Surface>();
            // Tells a failed decoding from one that never ran because the request was dropped;
            // only the first counts as damage.
            bool tried = false;
            if (const auto held = weak.lock(); held && ahead->wanted) {
                *pixels = held->make(ahead->density);
                tried = true;
            }
            Director::shared().post([weak, ahead, pixels, tried, node = std::move(node), callback = std::move(report)] {
                const auto held = weak.lock();
                const bool damaged = held && tried && !*pixels;
                // With the owner gone and no scene keeping the picture, null is handed over: that
                // still clears the pending request, but returns false, so nothing is listed as
                // waiting.
                if (held && held->handOver(*ahead, node || held->isKept() ? std::move(*pixels) : nullptr)) {
                    shared().m_vMadeAhead.emplace_back(held);
                }
                // Empties the shared Surface itself, so pixels that were not taken are freed
                // before the callback runs.
                pixels->reset();
                if (!node || !callback) return;
                if (damaged) held->reportDamage();
                callback(damaged ? nullptr : held);
            });
        });
}

void TextureCache::loadInBackground(std::string_view name, NodeRef<> owner, std::function<void(TexturePtr)> done) {
    decodeAhead(load(name), std::move(owner), std::move(done));
}

TexturePtr TextureCache::addFromMemory(std::string_view name, std::string bytes) {
    // Otherwise load could bring back the older kept picture once the new entry is removed.
    m_kept.erase(std::string(name));
    return enter(name, Picture::fromBytes(name, std::move(bytes)));
}

TexturePtr TextureCache::enter(std::string_view name, TexturePtr texture) {
    if (texture) {
        // A failure is not remembered, so the next load of a missing file tries it again.
        m_textures[std::string(name)] = texture;
    } else {
        reportMissing("file", name);
    }
    return texture;
}

std::shared_ptr<const Picture> TextureCache::findKept(std::string_view name) {
    const auto found = m_kept.find(name);
    if (found == m_kept.end()) return nullptr;
    auto picture = found->second.lock();
    // An entry whose picture is gone or no longer kept is cleared on lookup; `picture` holds its
    // own reference, so the check below still works.
    if (!picture || !picture->isKept()) m_kept.erase(found);
    return picture && picture->isKept() ? picture : nullptr;
}

void TextureCache::findMadeAhead(const std::function<bool(const TexturePtr&, float)>& take) {
    std::erase_if(m_kept, [](const auto& entry) { return entry.second.expired(); });
    for (const auto& [name, kept] : m_kept) {
        const auto picture = kept.lock();
        // A refusal leaves the pixels waiting and moves on to the next picture.
        if (picture && picture->isKept() && picture->m_pHandedOver && take(picture, picture->m_handedOverDensity))
            return;
    }
}

void TextureCache::dropUnshownAhead(std::uint32_t now, std::uint32_t idleMilliseconds) {
    std::erase_if(m_vMadeAhead, [&](const std::weak_ptr<const Texture>& weak) {
        const TexturePtr texture = weak.lock();
        // Pixels already drawn or dropped need no more watching, so only the list entry goes.
        if (!texture || !texture->m_pHandedOver) return true;
        // Unsigned subtraction survives the wrap of the tick count: handed over at 4294967290 and
        // checked at 5, the age is 11.
        if (texture->isKept() || now - texture->m_dwHandedOverAt <= idleMilliseconds) return false;
        texture->dropAhead();
        return true;
    });
}

TexturePtr TextureCache::find(std::string_view name) const {
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? nullptr : found->second;
}

void TextureCache::remove(std::string_view name) {
    m_textures.erase(std::string(name));
}

void TextureCache::removeUnused() {
    // A count of one means that only this map holds the picture; sprites and sheets showing it
    // would add to it.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
