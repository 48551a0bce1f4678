#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// Shows the left part of its picture.
class LoadingBar : public Widget {
public:
    static constexpr float kFull = 100;

    /// From 0 to `kFull`.
    float percent() const { return m_percent; }
    void setPercent(float percent);

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<LoadingBar>(*this); }
    void draw(Canvas& canvas) const override { drawFilled(canvas, frame()); }
    void drawFilled(Canvas& canvas, const SpriteFrame& bar) const;
    float filledWidth() const;

private:
    float m_percent = 0;
};

}  // namespace engine
