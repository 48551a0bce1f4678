/*
 * Converts between UTF-8 and Java's UTF-16 by way of whole code points. Characters from 0x10000 up
 * take a pair of units, split and joined here; a half without its partner becomes U+FFFD on the
 * way from Java.
 */
#include "app/jni/JniText.h"

#include <vector>

#include "engine/text/Utf8.h"

namespace {

constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kReplacement = 0xFFFD;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

// Clearing the low ten bits leaves the base of the half: 0xDE00 becomes 0xDC00, a low one.
bool isSurrogate(char32_t unit, char32_t half) {
    return (unit & ~kSurrogateMask) == half;
}

}  // namespace

jstring toJavaString(JNIEnv& env, std::string_view text) {
    std::u16string units;
    for (const char32_t character : engine::decodeUtf8(text)) {
        if (character < kFirstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600: the bits above the low ten, 0x3D, give 0xD83D, and
            // the low ten, 0x200, give 0xDE00. The low half needs no subtraction, as 0x10000 has
            // those bits clear.
            units += static_cast<char16_t>(kHighSurrogate | (character - kFirstPaired) >> kSurrogateBits);
            units += static_cast<char16_t>(kLowSurrogate | (character & kSurrogateMask));
        }
    }
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJavaString(JNIEnv& env, jstring text) {
    const jsize length = text ? env.GetStringLength(text) : 0;
    if (length == 0) return {};
    std::vector<jchar> units(static_cast<std::size_t>(length));
    env.GetStringRegion(text, 0, length, units.data());

    std::u32string characters;
    for (std::size_t at = 0; at < units.size(); ++at) {
        const char32_t unit = units[at];
        if (isSurrogate(unit, kHighSurrogate) && at + 1 < units.size() && isSurrogate(units[at + 1], kLowSurrogate)) {
            // The increment consumes the low half, so that the loop does not meet it again as a
            // lone one.
            characters += kFirstPaired + ((unit & kSurrogateMask) << kSurrogateBits | (units[++at] & kSurrogateMask));
        } else {
            characters += isSurrogate(unit, kHighSurrogate) || isSurrogate(unit, kLowSurrogate) ? kReplacement : unit;
        }
    }
    return engine::encodeUtf8(characters);
}
