#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// A box with a mark that each tap puts on or takes off. Only a tap is reported, as `Selected` or `Unselected`.
class CheckBox : public Widget {
public:
    CheckBox() { setTouchEnabled(true); }

    void setMarkImage(std::string_view image) { change(m_mark, loadImage(image)); }
    bool isSelected() const { return m_bSelected; }
    void setSelected(bool selected) { change(m_bSelected, selected); }
    /// The mark while it shows, else the box.
    std::string imageName() const override { return m_bSelected ? m_mark.name : frame().name; }

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<CheckBox>(*this); }
    void onTouch(TouchPhase phase, const Touch& touch) override;
    void draw(Canvas& canvas) const override;

private:
    SpriteFrame m_mark;
    bool m_bSelected = false;
};

}  // namespace engine
