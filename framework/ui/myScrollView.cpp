#include "framework/ui/myScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;

namespace {

constexpr float kSettleSeconds = 0.15f;

}  // namespace

std::unique_ptr<myScrollView> myScrollView::create(Size viewSize, float pageSize, std::unique_ptr<Node> container) {
    auto view = std::make_unique<myScrollView>();
    view->m_fPageSize = pageSize;
    view->setDirection(Direction::Horizontal);
    view->setSize(viewSize);
    view->setInnerSize(container->size());
    view->m_pContainer = view->addChild(std::move(container));
    return view;
}

void myScrollView::setTouchEnabledWithPriority(int priority) {
    TouchListener listener = makeListener();
    listener.priority = priority;
    listener.wouldClaim = [this](Vec2 location) {
        return isShown() && hitTest(location) && !hitsIgnoredItem(location);
    };
    listener.began = [wanted = listener.wouldClaim, begin = listener.began](const Touch& touch) {
        return wanted(touch.location) && begin(touch);
    };
    // A drag that begins on an ignored item is taken over by the view's ordinary listener.
    listener.steals = nullptr;

    if (m_priorityListener) unlisten(*m_priorityListener);
    m_priorityListener = listen(std::move(listener));
}

void myScrollView::addIgnoreNode(Node& menu, bool add) {
    if (add) return m_vIgnored.push_back(menu);

    const auto listed = std::ranges::find(m_vIgnored, &menu, &NodeRef<>::get);
    if (listed != m_vIgnored.end()) m_vIgnored.erase(listed);
}

bool myScrollView::hitsIgnoredItem(Vec2 location) const {
    return std::ranges::any_of(m_vIgnored,
                               [&](const NodeRef<>& menu) { return menu && getTouchItem(*menu, location); });
}

Widget* myScrollView::getTouchItem(const Node& menu, Vec2 location) {
    Widget* frontmost = nullptr;
    for (Node* child : menu.children()) {
        auto* item = dynamic_cast<Widget*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(location)) frontmost = item;
    }
    return frontmost;
}

Node* myScrollView::seekWidgetByName(Node& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (Node* child : root.children()) {
        if (Node* found = seekWidgetByName(*child, name)) return found;
    }
    return nullptr;
}

void myScrollView::onTouch(TouchPhase phase, const Touch& touch) {
    ScrollView::onTouch(phase, touch);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) adjustScroll();
}

void myScrollView::adjustScroll() {
    if (direction() == Direction::None || m_fPageSize <= 0 || !m_pContainer) return;

    Vec2 target = scrolled();
    if (direction() == Direction::Horizontal) {
        target.x = nearestPage(target.x, size().width);
    } else {
        target.y = nearestPage(target.y, size().height);
    }
    stopScrolling();
    scrollTo(target, kSettleSeconds);
}

/// Exactly half a page stays on the earlier one.
float myScrollView::nearestPage(float scrolledBy, float viewLength) const {
    const float page = std::ceil(std::trunc(scrolledBy) / m_fPageSize - 0.5f);
    const float furthest = static_cast<float>(m_pContainer->childCount()) * m_fPageSize - viewLength;
    return std::max(0.0f, std::min(page * m_fPageSize, furthest));
}
