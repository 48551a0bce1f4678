/*
 * Builds an atlas from an XML file: the texture named on its root element, opened from the same
 * folder, and the parts whose rectangles fit on it. The caller's Format names the elements to look
 * for. A bad file or texture fails the whole load, while a bad part is logged and skipped.
 */
#include "engine/graphics/Atlas.h"

#include <tinyxml2.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/graphics/TextureCache.h"

namespace engine {
namespace {

/// Files may be downloaded, so the name of the texture must not lead out of their folder.
TexturePtr loadTextureBeside(std::string_view file, const tinyxml2::XMLElement& root) {
    const char* name = root.Attribute("texture");
    if (!name || !isPlainFileName(name)) return nullptr;
    // Keeps the folder with its slash: "ui/cards.xml" gives "ui/". Without a slash, npos + 1 wraps
    // to 0 and the prefix is empty.
    return TextureCache::shared().open(std::string(file.substr(0, file.rfind('/') + 1)) + name);
}

bool liesInside(const Rect& rect, Size size) {
    const Rect whole = Rect::of(size);
    // Two opposite corners inside put the whole rectangle inside; a negative size could swap the
    // corners and still pass, so it is refused first.
    return rect.width >= 0 && rect.height >= 0 && whole.contains(rect.origin()) &&
           whole.contains({rect.right(), rect.top()});
}

}  // namespace

std::optional<Atlas> loadAtlas(std::string_view file, const Atlas::Format& format) {
    // An unreadable file becomes empty text, which fails to parse, so these failures all end in
    // the one test of the texture.
    const std::string text = Files::shared().read(file).value_or("");
    tinyxml2::XMLDocument document;
    const bool parsed = document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS;
    const auto* root = parsed ? document.FirstChildElement(format.root) : nullptr;
    Atlas atlas{root ? loadTextureBeside(file, *root) : nullptr};
    if (!atlas.texture) {
        reportMissing("file", file);
        return std::nullopt;
    }

    atlas.height = root->FloatAttribute("height");
    for (const auto* part = root->FirstChildElement(format.part); part; part = part->NextSiblingElement(format.part)) {
        const char* key = part->Attribute(format.key);
        const Rect rect{part->FloatAttribute("x"), part->FloatAttribute("y"), part->FloatAttribute("w"),
                        part->FloatAttribute("h")};
        if (key && liesInside(rect, atlas.texture->size())) {
            atlas.parts.push_back({key, rect, part->FloatAttribute("advance", rect.width)});
        } else {
            log("{}: skipped the {} in line {}", file, format.part, part->GetLineNum());
        }
    }
    return atlas;
}

}  // namespace engine
