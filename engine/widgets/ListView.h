#pragma once

#include "engine/text/TextStyle.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

/// A scroll view whose children are its items: it lines up the visible ones, from the top or the left. Items may be
/// added, removed, hidden and resized like any node; the list follows in the next frame, or at `refresh`.
class ListView : public ScrollView {
public:
    void setGap(float gap) { m_gap = gap; }
    /// Where an item narrower than a vertical list stands.
    void setItemAlignment(HAlign alignment) { m_alignment = alignment; }

    /// Appends a visible clone of `pattern`.
    template <class T>
    T& appendClone(const T& pattern) {
        T& item = addClone(*this, pattern);
        refresh();
        return item;
    }
    void clear();
    void refresh();

    /// The index of the item for which `ItemTouchBegan` was last reported; -1 before that.
    int touchedIndex() const { return m_iTouchedIndex; }

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<ListView>(*this); }
    void placeChildren() override { refresh(); }
    void onTouchWithin(const Touch& touch) override;

private:
    float leftOf(float itemWidth) const;

    float m_gap = 0;
    HAlign m_alignment = HAlign::Left;
    int m_iTouchedIndex = -1;
};

}  // namespace engine
