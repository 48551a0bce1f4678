/*
 * Hands out a picture's pixels, preferring those made ahead to making them on the spot. At most
 * one of a pending request and waiting pixels exists at a time.
 */
#include "engine/graphics/Texture.h"

#include <SDL.h>

#include "engine/base/Clock.h"

namespace engine {

Surface Texture::pixels(float density) const {
    // Moving them out means waiting pixels are given once; at another density they are freed on
    // return.
    Surface madeAhead = std::move(m_pHandedOver);
    if (madeAhead && m_handedOverDensity == density) return madeAhead;
    dropAhead();
    const std::chrono::microseconds start = threadCpuTime();
    Surface made = make(density);
    ++s_madeInFrames.count;
    s_madeInFrames.cpuTime += threadCpuTime() - start;
    if (!made) reportDamage();
    return made;
}

float Texture::densityAhead() const {
    return m_pHandedOver ? m_handedOverDensity : m_pAhead ? m_pAhead->density : 0;
}

bool Texture::handOver(const Ahead& ahead, Surface pixels) const {
    if (&ahead != m_pAhead.get() || !ahead.wanted) return false;
    m_pAhead.reset();
    m_pHandedOver = std::move(pixels);
    m_handedOverDensity = ahead.density;
    m_dwHandedOverAt = tickCount();
    return m_pHandedOver != nullptr;
}

void Texture::dropAhead() const {
    // The background job shares this object, so the flag reaches it after the reset.
    if (m_pAhead) m_pAhead->wanted = false;
    m_pAhead.reset();
    m_pHandedOver.reset();
}

}  // namespace engine
