/*
 * Turns layout files into node trees and timelines. A file is parsed and its layout element found;
 * building then sends sheets to the sprite frame cache and other elements to the node builder,
 * while timelines are skipped and read by a separate call. Functions that read a file keep the XML
 * document in a local variable for as long as they use its elements, which only point into it.
 */
#include "engine/layout/LayoutLoader.h"

#include <tinyxml2.h>

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Missing.h"
#include "engine/layout/NodeBuilder.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// The caller supplies the document because the returned element points into it. An unreadable
// file, bad XML and a lacking root element are all reported alike.
std::optional<LayoutElement> open(tinyxml2::XMLDocument& document, std::string_view file) {
    const auto text = Files::shared().read(file);
    if (text && document.Parse(text->data(), text->size()) == tinyxml2::XML_SUCCESS) {
        if (const auto* root = document.FirstChildElement("layout")) return LayoutElement(*root);
    }
    reportMissing("file", file);
    return std::nullopt;
}

void fillView(Node& root) {
    root.setSize(Director::shared().viewSize());
}

void build(Node& root, const LayoutElement& layout) {
    // Sized before the children are built, so that they find a parent that already has the view's
    // size.
    fillView(root);
    root.setPlacement(fillView);
    for (const LayoutElement& element : layout.children()) {
        // Elements are handled in file order, so a sheet is added before the nodes that follow it.
        if (element.kind() == "sheet") {
            SpriteFrameCache::shared().addSheet(element.text("file"));
        } else if (element.kind() != "timeline") {
            // The cast gives null for a root that does not locate callbacks.
            buildNode(root, element, dynamic_cast<LayoutCallbackHandler*>(&root));
        }
    }
}

Timeline::Track readTrack(const LayoutElement& element) {
    Timeline::Track track{.node = element.text("node")};
    for (const LayoutElement& key : element.children()) {
        // A key without a frame counts as frame 0. Each property has its own map, so a key may set
        // just some of them, and a later key on the same frame replaces only what it names.
        const float frame = key.number("frame").value_or(0);
        if (const auto position = key.pair("at")) track.position[frame] = *position;
        if (const auto scale = key.pair("scale")) track.scale[frame] = *scale;
        if (const auto rotation = key.number("rotation")) track.rotation[frame] = *rotation;
        if (const auto opacity = key.number("opacity")) track.opacity[frame] = std::clamp(*opacity, 0.0f, 255.0f);
        if (const auto hidden = key.flag("hidden")) track.hidden[frame] = *hidden;
        if (const auto image = key.text("image"); !image.empty()) track.image[frame] = image;
    }
    return track;
}

}  // namespace

LayoutLoader& LayoutLoader::shared() {
    static LayoutLoader loader;
    return loader;
}

void LayoutLoader::registerReader(std::string name, std::function<NodeReader*()> reader) {
    // Registering a name again replaces the earlier reader.
    m_readers[std::move(name)] = std::move(reader);
}

Node* LayoutLoader::load(std::string_view file) const {
    tinyxml2::XMLDocument document;
    const auto layout = open(document, file);
    if (!layout) return nullptr;

    const std::string readerName = layout->text("class") + "Reader";
    const auto registered = m_readers.find(readerName);
    // An unknown reader, a null reader and a reader without a root all end in the same report and
    // a null result.
    NodeReader* reader = registered == m_readers.end() ? nullptr : registered->second();
    Node* root = reader ? reader->rootNode() : nullptr;
    if (root) {
        build(*root, *layout);
    } else {
        reportMissing("node", readerName);
    }
    return root;
}

bool LayoutLoader::loadInto(Node& root, std::string_view file) {
    tinyxml2::XMLDocument document;
    const auto layout = open(document, file);
    // On failure the root is left untouched.
    if (layout) build(root, *layout);
    return layout.has_value();
}

Timeline LayoutLoader::createTimeline(std::string_view file) {
    Timeline timeline;
    tinyxml2::XMLDocument document;
    const auto layout = open(document, file);
    if (!layout) return timeline;
    for (const LayoutElement& element : layout->children()) {
        if (element.kind() != "timeline") continue;
        // The rate is at least 1, so an fps of 0 gives 1. Several timeline elements add their
        // tracks to one timeline, and the last fps given applies to them all.
        timeline.framesPerSecond = std::max(1.0f, element.number("fps").value_or(timeline.framesPerSecond));
        for (const LayoutElement& track : element.children()) timeline.tracks.push_back(readTrack(track));
    }
    return timeline;
}

}  // namespace engine
