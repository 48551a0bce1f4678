#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

/// A field of varying length: on the wire a u16 count, then that many elements. It holds at most N of them and drops
/// the rest, whether they are added here or sent by a peer.
template <class Element, std::size_t N>
class Counted {
public:
    static constexpr std::size_t kCapacity = N;

    constexpr Counted() = default;
    constexpr explicit Counted(std::span<const Element> elements) {
        for (const Element& element : elements) add(element);
    }

    constexpr void add(const Element& element) {
        if (m_count < N) m_elements[m_count++] = element;
    }
    constexpr std::span<const Element> items() const { return {m_elements.data(), m_count}; }

    /// Counted characters as a text, which a NUL among them ends.
    constexpr std::string_view view() const {
        const std::string_view whole(m_elements.data(), m_count);
        return whole.substr(0, whole.find('\0'));
    }

private:
    std::array<Element, N> m_elements{};
    std::size_t m_count = 0;
};

template <std::size_t N>
using CountedText = Counted<char, N>;
