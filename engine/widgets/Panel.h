#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// A container, anchored at its bottom-left corner, with an optional colour behind its picture.
class Panel : public Widget {
public:
    Panel() { setAnchor({}); }

    void setFill(Color fill) { change(m_fill, fill); }

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<Panel>(*this); }
    void draw(Canvas& canvas) const override;

private:
    Color m_fill{.a = 0};
};

}  // namespace engine
