// Downloaded sheets and pictures. An input is a text, a NUL and a picture. The text is read as a sheet, as a bitmap
// font and as an animation, and what comes of it is drawn.

#include <fstream>

#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/window/Offscreen.h"
#include "runtime/util/stackCacheUtils.h"
#include "tests/fuzz/Targets.h"

namespace fuzz {
namespace {

using namespace engine;

constexpr char kSheetFile[] = "sheet.plist";
constexpr char kPictureFile[] = "picture.png";
constexpr float kMostPixels = 4096 * 4096;
/// A large picture that admits to its size only makes the run slow.
constexpr float kMostPixelsDrawn = 128 * 128;

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = ~0u;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

/// A PNG whose header fails its checksum would never reach the decoder with a strange size or pixel format.
std::string withValidHeader(std::string picture) {
    constexpr std::size_t kHeaderAt = 12, kChecksumAt = 29, kChecksumSize = 4;
    if (picture.size() < kChecksumAt + kChecksumSize || !picture.starts_with("\x89PNG")) return picture;
    const std::uint32_t crc = crc32(picture.substr(kHeaderAt, kChecksumAt - kHeaderAt));
    for (std::size_t i = 0; i < kChecksumSize; ++i) picture[kChecksumAt + i] = static_cast<char>(crc >> (24 - 8 * i));
    return picture;
}

void trySheet(std::string_view input, const std::string& folder, Offscreen& screen) {
    const std::string_view text = input.substr(0, input.find('\0'));
    const std::string picture(input.substr(std::min(text.size() + 1, input.size())));
    std::ofstream(folder + kSheetFile) << text;
    std::ofstream(folder + kPictureFile) << withValidHeader(picture);

    stackCacheUtils caches;
    caches.tempCachePlist(kSheetFile);
    caches.tempCacheAnimation(kSheetFile);
    loadAtlas(kSheetFile, {"font", "glyph", "char"});

    const TexturePtr texture = caches.tempCacheTexture2D(kPictureFile);
    const float pixels = texture ? texture->size().width * texture->size().height : 0;
    require(pixels <= kMostPixels, "a huge picture is refused");
    if (pixels > kMostPixelsDrawn) return;

    auto scene = std::make_unique<Scene>();
    const auto show = [&](SpriteFrame frame) -> Sprite& {
        auto& sprite = scene->add<Sprite>();
        sprite.setFrame(std::move(frame));
        sprite.setPosition(kDesignSize.centre());
        return sprite;
    };
    show(SpriteFrameCache::shared().find("1.png"));
    show(SpriteFrameCache::shared().find("2.png")).setFixedSize(kDesignSize);
    show(SpriteFrameCache::shared().find("3.png")).setRotation(30);
    show(SpriteFrame::whole(kPictureFile, texture));
    Director::shared().replaceScene(std::move(scene));
    Director::shared().step();
    screen.draw();
}

}  // namespace

Target makeSheetsTarget() {
    static const TempFolder folder;
    static Offscreen screen(64, 36);
    Files::shared().setSearchPaths({folder.path()});
    return [](std::string_view input) { trySheet(input, folder.path(), screen); };
}

}  // namespace fuzz
