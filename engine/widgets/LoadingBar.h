#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// Shows the left part of its picture.
class LoadingBar : public Widget {
public:
    /// From 0 to 100.
    float percent() const { return m_percent; }
    void setPercent(float percent);

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<LoadingBar>(*this); }
    void draw(Canvas& canvas) const override { drawFilled(canvas, frame()); }
    void drawFilled(Canvas& canvas, const SpriteFrame& bar) const;
    float filledWidth() const;

    static constexpr float kFull = 100;

private:
    float m_percent = 0;
};

}  // namespace engine
