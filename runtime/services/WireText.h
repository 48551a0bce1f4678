#pragma once

#include <string>
#include <string_view>

#include "runtime/util/FixedText.h"

/// A UTF-8 text in gb2312, cut to `maxBytes` between two characters: half of one would make all of it unreadable.
std::string toWire(std::string_view utf8, std::size_t maxBytes = std::string::npos);

/// A gb2312 text in UTF-8. Half a character at its end, left by whoever cut it to a field, is dropped.
std::string fromWire(std::string_view gb2312);

template <std::size_t N>
std::string fromWire(const FixedText<N>& field) {
    return fromWire(field.view());
}

/// A UTF-8 text as a field that ends in a NUL.
template <std::size_t N>
FixedText<N> wireField(std::string_view utf8) {
    return toWire(utf8, N - 1);
}

/// A UTF-8 text as a field that it may fill to the last byte.
template <std::size_t N>
FixedText<N> fullWireField(std::string_view utf8) {
    return FixedText<N>::filledWith(toWire(utf8, N));
}

/// The MD5 text in which a password travels and is remembered. A text of 32 lowercase hexadecimal digits is one
/// already, since no typed password is that long, and is returned as it is.
std::string passwordMd5Text(std::string_view passwordOrMd5);
