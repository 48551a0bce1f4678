#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a text. Bytes that are not valid UTF-8 are logged and skipped.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view characters);

}  // namespace engine
