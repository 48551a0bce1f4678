#pragma once

#include <cstdint>
#include <type_traits>

/// A main or sub command: the number from the wire, or a value of any of the command enums.
class CommandWord {
public:
    constexpr CommandWord(std::uint16_t number = 0) : m_number(number) {}

    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr CommandWord(Enum command) : m_number(static_cast<std::uint16_t>(command)) {}

    constexpr std::uint16_t number() const { return m_number; }

    friend constexpr bool operator==(CommandWord, CommandWord) = default;

private:
    std::uint16_t m_number;
};
