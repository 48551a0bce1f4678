#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/layout/Timeline.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A layout's root that implements this is asked for the callback of each name in the layout. An empty callback leaves
/// the widget unbound.
class LayoutCallbackHandler {
public:
    virtual ~LayoutCallbackHandler() = default;
    virtual Widget::TouchCallback onLocateTouchCallback(const std::string& name) = 0;
    virtual Widget::ClickCallback onLocateClickCallback(const std::string& name) = 0;
    virtual Widget::EventCallback onLocateEventCallback(const std::string& name) = 0;
};

/// Supplies the node that a layout is built into.
class NodeReader {
public:
    virtual ~NodeReader() = default;
    virtual Node* rootNode() = 0;
};

/// Builds nodes from the files that docs/layouts.md describes. A missing or damaged file is reported and builds
/// nothing.
class LayoutLoader {
public:
    static LayoutLoader& shared();

    /// A layout of the class "X" is built into the root of the reader "XReader".
    void registerReader(std::string name, std::function<NodeReader*()> reader);

    /// The root, which now has the size of the view and keeps it; null when there is no layout or no root for it.
    Node* load(std::string_view file) const;

    /// The same for a root that is handed in, whatever the layout's class.
    static bool loadInto(Node& root, std::string_view file);

    static Timeline createTimeline(std::string_view file);

private:
    std::map<std::string, std::function<NodeReader*()>> m_readers;
};

}  // namespace engine
