#pragma once

#include <concepts>
#include <cstddef>
#include <exception>

/// Thrown by a stream that would run past the end of its buffer. Nothing was copied and the cursor has not moved.
class biosexception : public std::exception {
public:
    enum Code { kBlockPastEnd = 1, kValuePastEnd = 2 };

    explicit biosexception(Code reason) : code(reason) {}
    const char* what() const noexcept override { return "binary stream overrun"; }

    Code code;
};

/// Writes into a buffer that the caller owns: little-endian, or big-endian when `swap` is set.
class bostream {
public:
    bostream(char* buffer, std::size_t size, bool swap = false)
        : m_pStart(buffer), m_pCur(buffer), m_pEnd(buffer + size), m_bSwap(swap) {}

    bostream& write(const char* source, std::size_t count);
    bostream& write_care_endian(const char* source, std::size_t count);

    template <std::integral Integer>
    bostream& operator<<(Integer value) {
        return write_care_endian(reinterpret_cast<const char*>(&value), sizeof value);
    }

    /// The number of bytes written so far.
    std::size_t length() const { return static_cast<std::size_t>(m_pCur - m_pStart); }

private:
    char* m_pStart;
    char* m_pCur;
    char* m_pEnd;
    bool m_bSwap;
};

/// Reads from a buffer that the caller owns: little-endian, or big-endian when `swap` is set.
class bistream {
public:
    bistream(const char* buffer, std::size_t size, bool swap = false)
        : m_pCur(buffer), m_pEnd(buffer + size), m_bSwap(swap) {}

    bistream& read(char* target, std::size_t count);
    bistream& read_care_endian(char* target, std::size_t count);

    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) bistream& operator>>(Integer& value) {
        char* bytes = reinterpret_cast<char*>(&value);
        return sizeof value == 1 ? read(bytes, 1) : read_care_endian(bytes, sizeof value);
    }

    std::size_t remaining() const { return static_cast<std::size_t>(m_pEnd - m_pCur); }

private:
    const char* m_pCur;
    const char* m_pEnd;
    bool m_bSwap;
};
