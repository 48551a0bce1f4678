/*
 * Reads an animation from XML, one image per named frame element in document order, and adds it to
 * the cache under the file's name.
 */
#include <tinyxml2.h>

#include "engine/base/Files.h"
#include "engine/base/Missing.h"
#include "engine/graphics/SpriteFrame.h"

namespace engine {

void AnimationCache::addFile(std::string_view file) {
    const auto text = Files::shared().read(file);
    tinyxml2::XMLDocument document;
    if (text) document.Parse(text->data(), text->size());
    const auto* root = document.FirstChildElement("animation");
    // Unread text leaves the document empty, so this covers a missing file too; reportMissing
    // drops the repeat.
    if (!root) return reportMissing("file", file);

    Animation animation;
    // Without the attribute, the struct's own default stays.
    root->QueryFloatAttribute("delay", &animation.secondsPerFrame);
    for (auto* frame = root->FirstChildElement("frame"); frame; frame = frame->NextSiblingElement("frame")) {
        if (const char* name = frame->Attribute("name")) animation.frames.push_back(loadImage(name));
    }
    add(std::string(file), std::move(animation));
}

}  // namespace engine
