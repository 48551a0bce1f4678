#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

/// A character field of N bytes on the wire, padded with NULs. It knows nothing of charsets.
///
/// Text put into it is cut to N - 1 bytes, so that a peer always finds a NUL. Text that a peer sent without one
/// ends with the field.
template <std::size_t N>
class FixedText {
public:
    constexpr FixedText() = default;
    constexpr FixedText(std::string_view text) { std::copy_n(text.begin(), std::min(text.size(), N - 1), data()); }
    constexpr FixedText(const char* text) : FixedText(std::string_view(text)) {}
    FixedText(const std::string& text) : FixedText(std::string_view(text)) {}

    /// For the fields whose text may take all N bytes, leaving no NUL.
    static constexpr FixedText filledWith(std::string_view text) {
        FixedText field;
        text.copy(field.data(), N);
        return field;
    }

    constexpr std::string_view view() const {
        const std::string_view whole(data(), N);
        return whole.substr(0, whole.find('\0'));
    }
    std::string str() const { return std::string(view()); }
    constexpr bool empty() const { return m_bytes[0] == '\0'; }

    /// All N bytes, for the streams. Not a C string.
    constexpr char* data() { return m_bytes.data(); }
    constexpr const char* data() const { return m_bytes.data(); }

private:
    std::array<char, N> m_bytes{};
};
