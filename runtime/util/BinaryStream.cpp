/*
 * Copies bytes and integers between memory and a caller's buffer, testing the space left before
 * each copy so that an overrun throws with the cursor unmoved.
 */
#include "runtime/util/BinaryStream.h"

#include <algorithm>
#include <bit>

static_assert(std::endian::native == std::endian::little, "the streams copy integers as they lie in memory");

bostream& bostream::write(const char* source, std::size_t count) {
    if (count > static_cast<std::size_t>(m_pEnd - m_pCur)) throw biosexception(biosexception::kValuePastEnd);
    m_pCur = std::copy_n(source, count, m_pCur);
    return *this;
}

bostream& bostream::write_care_endian(const char* source, std::size_t count) {
    write(source, count);
    // The value is turned round in the buffer, leaving the source alone: 0x0102 is copied as 02 01
    // and becomes 01 02.
    if (m_bSwap) std::reverse(m_pCur - count, m_pCur);
    return *this;
}

bistream& bistream::read(char* target, std::size_t count) {
    if (count > remaining()) throw biosexception(biosexception::kBlockPastEnd);
    std::copy_n(m_pCur, count, target);
    m_pCur += count;
    return *this;
}

bistream& bistream::read_care_endian(char* target, std::size_t count) {
    // Tested here as well, because `read` would report the same shortage as `kBlockPastEnd`.
    if (count > remaining()) throw biosexception(biosexception::kValuePastEnd);
    read(target, count);
    if (m_bSwap) std::reverse(target, target + count);
    return *this;
}
