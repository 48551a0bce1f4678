#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/widgets/ScrollView.h"

/// A scroll view that settles on the nearest whole page when it is let go. Each child of its container is a page.
class myScrollView : public engine::ScrollView {
public:
    /// Horizontal at first. `pageSize` is measured along the direction.
    static std::unique_ptr<myScrollView> create(engine::Size viewSize, float pageSize, std::unique_ptr<Node> container);

    /// Has the view take touches at a fixed priority, and not at its place in the scene.
    void setTouchEnabledWithPriority(int priority);

    /// The items of an ignored menu, which is any node with buttons in it, are touched even when the view comes first.
    void addIgnoreNode(Node& menu, bool add);
    void clearIgnoreNodes() { m_vIgnored.clear(); }

    /// The frontmost visible and enabled item of the menu at a point of the screen.
    static engine::Widget* getTouchItem(const Node& menu, engine::Vec2 location);

    /// Depth first, starting with `root` itself.
    static Node* seekWidgetByName(Node& root, std::string_view name);

    void adjustScroll();

protected:
    void onTouch(engine::TouchPhase phase, const engine::Touch& touch) override;

private:
    bool hitsIgnoredItem(engine::Vec2 location) const;
    float nearestPage(float scrolledBy, float viewLength) const;

    engine::NodeRef<> m_pContainer;
    float m_fPageSize = 0;
    std::vector<engine::NodeRef<>> m_vIgnored;
    std::optional<engine::ListenerId> m_priorityListener;
};
