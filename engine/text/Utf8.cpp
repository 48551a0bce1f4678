/*
 * Converts between UTF-8 and whole characters. Decoding reads one character at a time and accepts
 * only its shortest valid form, so the length computed for a character is also the number of bytes
 * it took up.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>
#include <optional>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// The lowest character that needs 2, 3 and 4 bytes, and the first that there is not.
constexpr std::array<char32_t, 4> kLengthLimits{0x80, 0x800, 0x10000, 0x110000};

// One more than the number of limits reached: U+20AC reaches two and needs 3 bytes. From 0x110000
// on the result is 5, which firstCharacter() never accepts.
int encodedLength(char32_t character) {
    int length = 1;
    for (const char32_t limit : kLengthLimits) length += character >= limit;
    return length;
}

// The text must not be empty.
std::optional<char32_t> firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4 || length > std::ssize(text)) return std::nullopt;
    char32_t character = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if (std::countl_one(byte) != 1) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // The bytes C0 80 decode to 0, which needs one byte and not two, so they are rejected.
    if (isSurrogate || encodedLength(character) != length) return std::nullopt;
    return character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    int skipped = 0;
    while (!text.empty()) {
        const auto character = firstCharacter(text);
        if (character) characters += *character;
        skipped += !character;
        // After a bad byte, decoding tries again at the very next one.
        text.remove_prefix(character ? encodedLength(*character) : 1);
    }
    if (skipped > 0) log("skipped {} bytes of a text that are not UTF-8", skipped);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int length = encodedLength(character);
        const char32_t leadBits = length == 1 ? 0 : 0xFF00 >> length;
        // For U+20AC, 0xFF00 >> 3 is 0x1FE0. Combined with the top bits, 2, and cut to a byte, it
        // gives E2.
        text += static_cast<char>(leadBits | character >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
    }
    return text;
}

}  // namespace engine
