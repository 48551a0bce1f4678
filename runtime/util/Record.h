#pragma once

// A record is a struct with one field list, which gives its reader, its writer and its size on the wire:
//
//     struct CMD_GR_UserStatus {
//         std::uint32_t userId;
//         UserStatus status;
//
//         static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.status); }
//     };
//     static_assert(wireSize<CMD_GR_UserStatus> == 5);
//
// A field is a fixed-width integer, an enum over one, a FixedText, another record, a std::array or Counted list of
// any of these, or `unused<N>`. Fields are packed and little-endian. Payload::read is how a received record gets in.

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "runtime/util/BinaryStream.h"
#include "runtime/util/Counted.h"
#include "runtime/util/FixedText.h"

template <std::size_t N>
struct UnusedBytes {};

/// Stands in a field list for N bytes that are written as zeros and skipped when read.
template <std::size_t N>
inline constexpr UnusedBytes<N> unused{};

namespace record_detail {

struct AnyFields {
    constexpr void operator()(const auto&...) const {}
};

}  // namespace record_detail

template <class T>
concept WireRecord = requires(T& record) {
    T::fields(record, record_detail::AnyFields{});
};

namespace record_detail {

/// Calls `leaf` with every integer, enum, text and gap below `field`, in wire order.
template <class Field, class Leaf>
constexpr void visit(Field& field, Leaf& leaf) {
    if constexpr (WireRecord<Field>) {
        Field::fields(field, [&](auto&... members) { (visit(members, leaf), ...); });
    } else if constexpr (requires { field.begin(); }) {
        for (auto& element : field) visit(element, leaf);
    } else {
        leaf(field);
    }
}

template <class T>
concept Number = std::is_integral_v<T> || std::is_enum_v<T>;

struct Measurer {
    std::size_t size = 0;
    bool varies = false;

    constexpr void operator()(Number auto value) { size += sizeof value; }
    template <std::size_t N>
    constexpr void operator()(const FixedText<N>&) {
        size += N;
    }
    template <std::size_t N>
    constexpr void operator()(UnusedBytes<N>) {
        size += N;
    }
    template <class Element, std::size_t N>
    constexpr void operator()(const Counted<Element, N>& list) {
        varies = true;
        size += sizeof(std::uint16_t);
        for (const Element& element : list.items()) visit(element, *this);
    }
};

template <class T>
constexpr Measurer measure(const T& field) {
    Measurer measurer;
    visit(field, measurer);
    return measurer;
}

struct Writer {
    bostream& out;

    void operator()(Number auto value) { out.write_care_endian(reinterpret_cast<const char*>(&value), sizeof value); }
    template <std::size_t N>
    void operator()(const FixedText<N>& text) {
        out.write(text.data(), N);
    }
    template <std::size_t N>
    void operator()(UnusedBytes<N>) {
        out.write(std::array<char, N>{}.data(), N);
    }
    template <class Element, std::size_t N>
    void operator()(const Counted<Element, N>& list) {
        out << static_cast<std::uint16_t>(list.items().size());
        for (const Element& element : list.items()) visit(element, *this);
    }
};

struct Reader {
    bistream& in;

    template <Number Value>
    void operator()(Value& value) {
        if constexpr (std::is_enum_v<Value>) {
            std::underlying_type_t<Value> number;
            in >> number;
            value = Value{number};
        } else {
            in >> value;
        }
    }
    template <std::size_t N>
    void operator()(FixedText<N>& text) {
        in.read(text.data(), N);
    }
    template <std::size_t N>
    void operator()(UnusedBytes<N>) {
        std::array<char, N> skipped;
        in.read(skipped.data(), N);
    }
    /// Elements beyond the capacity are dropped, so a message need not hold them.
    template <class Element, std::size_t N>
    void operator()(Counted<Element, N>& list) {
        std::uint16_t count = 0;
        in >> count;
        for (std::size_t index = 0; index < count; ++index) {
            Element element{};
            if (index >= N && in.remaining() < measure(element).size) break;
            visit(element, *this);
            list.add(element);
        }
    }
};

}  // namespace record_detail

/// The bytes that a record takes on the wire, its Counted fields being empty.
template <WireRecord T>
inline constexpr std::size_t wireSize = record_detail::measure(T{}).size;

template <WireRecord T>
inline constexpr bool hasCountedField = record_detail::measure(T{}).varies;

template <WireRecord T>
bostream& operator<<(bostream& out, const T& record) {
    record_detail::Writer writer{out};
    record_detail::visit(record, writer);
    return out;
}

template <WireRecord T>
bistream& operator>>(bistream& in, T& record) {
    record_detail::Reader reader{in};
    record_detail::visit(record, reader);
    return in;
}

/// The record's bytes as they travel.
template <WireRecord T>
std::string encodeRecord(const T& record) {
    std::string bytes(record_detail::measure(record).size, '\0');
    bostream out(bytes.data(), bytes.size());
    out << record;
    return bytes;
}
