#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Texture.h"

namespace engine {

/// A named part of a texture, which it keeps alive. A default one shows nothing.
struct SpriteFrame {
    std::string name;
    TexturePtr texture;
    /// In design units from the texture's top-left corner, y down.
    Rect rect;

    static SpriteFrame whole(std::string name, TexturePtr texture);

    Size size() const { return rect.size(); }
    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const SpriteFrame&) const = default;
};

/// The frames of the loaded sheets. A sheet is
/// `<sheet texture="x.png"><frame name="a.png" x="0" y="0" w="8" h="8"/>...</sheet>`, with its texture beside it.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    /// False, and reported as missing, when the sheet or its texture is absent or damaged.
    bool addSheet(std::string_view file);
    void removeSheet(std::string_view file);
    bool hasSheet(std::string_view file) const { return m_sheets.contains(file); }
    /// The picture of a sheet: that of the added sheet, else the one that the file names; null when there is none.
    TexturePtr pictureOf(std::string_view file) const;
    /// Drops the sheets of which nothing is shown or held.
    void removeUnused();

    /// The frame of that name, from the sheet added last; an empty one, not reported, when no sheet has it.
    SpriteFrame find(std::string_view name) const;

private:
    struct Sheet {
        TexturePtr texture;
        std::map<std::string, Rect, std::less<>> frames;
        unsigned serial = 0;
    };

    std::map<std::string, Sheet, std::less<>> m_sheets;
    unsigned m_dwAdded = 0;
};

/// The frame of that name in a loaded sheet, else the whole of that file, else an empty frame, which is reported as
/// missing unless the name is empty.
SpriteFrame loadImage(std::string_view name);

struct Animation {
    std::vector<SpriteFrame> frames;
    float secondsPerFrame = 0.1f;
};

/// Animations kept by name.
class AnimationCache {
public:
    static AnimationCache& shared();

    void add(std::string name, Animation animation);
    /// Adds `<animation delay="0.1"><frame name="a.png"/>...</animation>` under the name of its file.
    void addFile(std::string_view file);
    std::optional<Animation> find(std::string_view name) const;
    void remove(std::string_view name);

private:
    std::map<std::string, Animation, std::less<>> m_animations;
};

}  // namespace engine
