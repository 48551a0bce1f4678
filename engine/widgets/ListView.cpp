/*
 * Lines up the visible children of a scroll view one after another and sizes the scrolled area to
 * fit them. refresh() does the whole layout from the children as they are now, so it can be run at
 * any time.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>

namespace engine {
namespace {

/// The item's rectangle around its position.
Rect extentOf(const Node& item) {
    const Size size{item.size().width * item.scale().x, item.size().height * item.scale().y};
    return {-size.width * item.anchor().x, -size.height * item.anchor().y, size.width, size.height};
}

}  // namespace

void ListView::clear() {
    removeAllChildren();
    scrollTo({});
}

void ListView::refresh() {
    std::vector<Node*> items = children();
    std::erase_if(items, [](const Node* item) { return !item->isVisible(); });
    const bool across = direction() == Direction::Horizontal;

    // Starting at minus one gap cancels the gap counted before the first item: three items of 30
    // with gap 10 make 110.
    float total = -m_gap;
    for (const Node* item : items) total += m_gap + (across ? extentOf(*item).width : extentOf(*item).height);
    // The area is sized first because the vertical placing below counts down from innerSize().
    setInnerSize(across ? Size{total, 0} : Size{0, total});

    float used = 0;
    for (Node* item : items) {
        const Rect extent = extentOf(*item);
        const Vec2 corner = across ? Vec2{used, (size().height - extent.height) / 2}
                                   : Vec2{leftOf(extent.width), innerSize().height - used - extent.height};
        // An item's position is its anchor point, so the extent's offset from it is taken off the
        // corner.
        item->setPosition(corner - extent.origin());
        used += m_gap + (across ? extent.width : extent.height);
    }
}

float ListView::leftOf(float itemWidth) const {
    const float spare = size().width - itemWidth;
    return m_alignment == HAlign::Left ? 0 : m_alignment == HAlign::Centre ? spare / 2 : spare;
}

void ListView::onTouchWithin(const Touch& touch) {
    ScrollView::onTouchWithin(touch);
    const std::vector<Node*> items = children();
    const auto touched = std::ranges::find_if(
        items, [&](const Node* item) { return item->isVisible() && item->hitTest(touch.location); });
    // A drag that the list takes over from an item begins a second time, away from its start.
    if (touched == items.end() || touch.location != touch.start) return;
    // The index counts hidden children too.
    m_iTouchedIndex = static_cast<int>(touched - items.begin());
    emit(WidgetEvent::ItemTouchBegan);
}

}  // namespace engine
