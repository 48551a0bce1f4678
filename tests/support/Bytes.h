#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// Bytes written by hand, little-endian, independent of the records that they test:
/// `Bytes().u32(7).u16(0).text("name", 32)`.
class Bytes {
public:
    Bytes& u8(std::int64_t value) { return number(value, 1); }
    Bytes& u16(std::int64_t value) { return number(value, 2); }
    Bytes& u32(std::int64_t value) { return number(value, 4); }
    Bytes& u64(std::int64_t value) { return number(value, 8); }
    Bytes& zeros(std::size_t count) { return text("", count); }
    Bytes& raw(std::string_view bytes) { return text(bytes, bytes.size()); }

    /// The text in a field of `size` bytes, padded with zeros.
    Bytes& text(std::string_view content, std::size_t size) {
        m_bytes.append(content.substr(0, size)).append(size - std::min(size, content.size()), '\0');
        return *this;
    }

    /// The byte values in a field of `size` bytes, padded with zeros.
    Bytes& array(std::initializer_list<std::uint8_t> values, std::size_t size) {
        return text(std::string(values.begin(), values.end()), size);
    }

    const std::string& str() const { return m_bytes; }
    operator std::string_view() const { return m_bytes; }

private:
    Bytes& number(std::int64_t value, int width) {
        for (int byte = 0; byte < width; ++byte) m_bytes += static_cast<char>(value >> (8 * byte));
        return *this;
    }

    std::string m_bytes;
};
