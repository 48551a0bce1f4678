#pragma once

#include <optional>
#include <string_view>

#include "runtime/util/Record.h"

/// The bytes of one received message, and the one gate through which they become a record. It does not own them.
///
/// Servers count on a record being read against the size of the whole frame, header included, so a message may be
/// up to 8 bytes shorter than its record: what is lacking reads as zero. A message shorter still is refused.
///
/// A record whose values need checking (chairs, counts, indexes, card bytes) has a member `bool admit(limits...)`.
/// It cuts what can be cut and returns false for what cannot be used; `read` calls it with its own arguments.
class Payload {
public:
    static constexpr std::size_t kZeroTail = 8;

    constexpr Payload() = default;
    constexpr explicit Payload(std::string_view bytes) : m_bytes(bytes) {}

    constexpr std::string_view bytes() const { return m_bytes; }
    constexpr std::size_t size() const { return m_bytes.size(); }

    /// The record, or none, with a line in the log, when the message is too short or `admit` refuses it.
    template <WireRecord T>
    std::optional<T> read(const auto&... limits) const {
        if constexpr (hasCountedField<T>) {
            return decode<T>(std::string(m_bytes).append(kZeroTail, '\0'), limits...);
        } else {
            if (size() + kZeroTail >= wireSize<T>) return readPadded<T>(limits...);
            logTooShort(wireSize<T>);
            return std::nullopt;
        }
    }

    /// The same for a record of which servers send only the used part: all that is lacking reads as zero.
    template <WireRecord T>
    std::optional<T> readPadded(const auto&... limits) const {
        constexpr std::size_t kSize = wireSize<T>;
        std::array<char, kSize> padded{};
        if constexpr (kSize != 0) m_bytes.copy(padded.data(), padded.size());
        return decode<T>({padded.data(), padded.size()}, limits...);
    }

    /// The text that starts at `offset` and runs to its NUL or to the end of the message.
    std::string_view textFrom(std::size_t offset) const;

private:
    template <WireRecord T>
    std::optional<T> decode(std::string_view padded, const auto&... limits) const {
        bistream in(padded.data(), padded.size());
        std::optional<T> record(std::in_place);
        try {
            in >> *record;
        } catch (const biosexception&) {
            logTooShort(wireSize<T>);
            return std::nullopt;
        }
        if constexpr (sizeof...(limits) > 0 || requires { &T::admit; }) {
            if (!record->admit(limits...)) {
                logRefused();
                record.reset();
            }
        }
        return record;
    }

    void logTooShort(std::size_t recordSize) const;
    void logRefused() const;

    std::string_view m_bytes;
};
