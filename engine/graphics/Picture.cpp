/*
 * Opens PNG and JPEG pictures in two steps. Both factories go through open(), which reads just the
 * size from the header and refuses what is neither format, damaged there, or too large. The pixels
 * are decoded later by make(), from the file, its copy with twice the pixels, or the bytes kept in
 * memory, at a density that densityFor() has chosen.
 */
#include "engine/graphics/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/base/Missing.h"
#include "engine/graphics/Pixels.h"

namespace engine {
namespace {

constexpr float kDoubleDensityAbove = 1.25f;
constexpr float kLongestSide = 4096;

std::uint32_t readBigEndian(std::istream& file, int bytes) {
    // Past the end of the file get() yields 255 and the stream fails, so a result counts only if
    // the stream is still good; open() checks that last.
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(file.get());
    return value;
}

Size readPngSize(std::istream& file) {
    // Eight bytes of signature and four of chunk length come before the type.
    constexpr int kFirstChunkTypeOffset = 12;
    constexpr std::uint32_t kHeaderChunk = 0x49484452;
    if (readBigEndian(file.seekg(kFirstChunkTypeOffset), 4) != kHeaderChunk) return {};
    // Braces evaluate from left to right, so the width, which the file holds first, is read first.
    return {static_cast<float>(readBigEndian(file, 4)), static_cast<float>(readBigEndian(file, 4))};
}

/// Tables, application data and comments. The decoder would search anything else for a frame header of another size.
bool mayPrecedeJpegFrame(std::uint32_t marker) {
    constexpr std::uint32_t kApplicationData = 0xFFE0;
    constexpr std::uint32_t kOthers[] = {0xFFC4, 0xFFDB, 0xFFDD, 0xFFFE};
    return (marker & ~0xFu) == kApplicationData || std::ranges::count(kOthers, marker) > 0;
}

/// Skips from segment to segment until the frame header.
Size readJpegSize(std::istream& file) {
    constexpr std::uint32_t kBaselineFrame = 0xFFC0;
    constexpr std::uint32_t kProgressiveFrame = 0xFFC2;
    while (file) {
        const std::uint32_t marker = readBigEndian(file, 2);
        const std::uint32_t length = readBigEndian(file, 2);
        // The length counts its own two bytes. A smaller one is damage, and would wrap around in
        // the subtraction below; a length of 16 skips 14 more bytes.
        if (length < 2) break;
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            // One byte of sample precision is skipped. The height comes before the width here, so
            // it needs a statement of its own.
            const auto height = static_cast<float>(readBigEndian(file.ignore(1), 2));
            return {static_cast<float>(readBigEndian(file, 2)), height};
        }
        if (!mayPrecedeJpegFrame(marker)) break;
        file.ignore(length - 2);
    }
    return {};
}

std::shared_ptr<Picture> open(std::istream&& file, Picture::Source source) {
    constexpr std::uint32_t kPngStart = 0x8950;
    constexpr std::uint32_t kJpegStart = 0xFFD8;
    const std::uint32_t start = readBigEndian(file, 2);
    const Size size = start == kPngStart ? readPngSize(file) : start == kJpegStart ? readJpegSize(file) : Size{};
    if (!file || size.isEmpty() || size.width > kLongestSide || size.height > kLongestSide) return nullptr;
    return std::make_shared<Picture>(size, std::move(source));
}

/// The decoder does not notice the end of a file: it would go on through all the gigabytes that a chunk claims.
bool hasWholePngChunks(SDL_RWops& file) {
    constexpr Sint64 kSignatureSize = 8;
    constexpr Sint64 kChunkOverhead = 12;
    constexpr std::uint32_t kEndChunk = 0x49454E44;
    const Sint64 size = SDL_RWsize(&file);
    for (Sint64 at = kSignatureSize; at + kChunkOverhead <= size;) {
        SDL_RWseek(&file, at, RW_SEEK_SET);
        // This moves to the start of the next chunk: from 8, a chunk with 13 bytes of data leads
        // to 33. Each step is at least 12, so the loop ends even on damaged lengths.
        at += kChunkOverhead + SDL_ReadBE32(&file);
        // The end chunk must itself fit in the file. The decoder then needs the file back at its
        // start.
        if (SDL_ReadBE32(&file) == kEndChunk) return at <= size && SDL_RWseek(&file, 0, RW_SEEK_SET) == 0;
    }
    return false;
}

/// Left to guess, the library would also take formats whose size nobody has checked.
Surface decodePngOrJpeg(SDL_RWops* file) {
    if (!file) return nullptr;
    Surface surface(!IMG_isPNG(file)           ? IMG_LoadJPG_RW(file)
                    : hasWholePngChunks(*file) ? IMG_LoadPNG_RW(file)
                                               : nullptr);
    // The loaders leave the file open, so it is closed here once, whichever branch was taken.
    SDL_RWclose(file);
    return surface;
}

/// The sharper copy must come from the same search path, or an updated picture would show its old self.
std::string findDouble(std::string_view name, const std::string& path) {
    if (name.starts_with('/')) return {};
    // This relies on the path ending in the name: "ui/a.png" found at "data/ui/a.png" gives
    // "data/2x/ui/a.png".
    const std::string doublePath = std::string(path).insert(path.size() - name.size(), "2x/");
    return std::ifstream(doublePath) ? doublePath : "";
}

}  // namespace

std::shared_ptr<Picture> Picture::fromFile(std::string_view name) {
    const auto path = Files::shared().find(name);
    if (!path) return nullptr;
    return open(std::ifstream(*path, std::ios::binary), {std::string(name), *path, findDouble(name, *path)});
}

std::shared_ptr<Picture> Picture::fromBytes(std::string_view name, std::string bytes) {
    // The stream takes a copy of the bytes, so they can be moved into the source while it is read.
    std::istringstream file(bytes);
    return open(std::move(file), {.name = std::string(name), .bytes = std::move(bytes)});
}

float Picture::densityFor(float screenScale) const {
    return screenScale > kDoubleDensityAbove && !m_source.doublePath.empty() ? 2 : 1;
}

void Picture::reportDamage() const {
    reportMissing("file", m_source.name);
}

Surface Picture::make(float density) const {
    // An empty path means the bytes in memory, so a density above 1 must be asked for only when
    // there is a double, as densityFor() ensures.
    const std::string& path = density > 1 ? m_source.doublePath : m_source.path;
    SDL_RWops* file = path.empty() ? SDL_RWFromConstMem(m_source.bytes.data(), static_cast<int>(m_source.bytes.size()))
                                   : SDL_RWFromFile(path.c_str(), "rb");
    Surface surface = toArgb(decodePngOrJpeg(file));
    // This needs the packed 32-bit pixels that toArgb() gives, so it comes after it.
    if (surface) bleedEdges(*surface);
    return surface;
}

}  // namespace engine
