#pragma once

#include "engine/widgets/LoadingBar.h"

namespace engine {

/// A bar with a thumb, which a touch moves in whole percents, reporting `ValueChanged`. `setPercent` reports nothing.
class Slider : public LoadingBar {
public:
    explicit Slider(std::string_view track = {}, std::string_view bar = {}, std::string_view thumb = {});

    void setBarImage(std::string_view image) { change(m_bar, loadImage(image)); }
    void setThumbImage(std::string_view image) { change(m_thumb, loadImage(image)); }
    /// Sets the percent and reports `ValueChanged`, whether it changed or not.
    void slideTo(float percent);

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<Slider>(*this); }
    bool covers(Vec2 world) const override;
    void onTouch(TouchPhase phase, const Touch& touch) override;
    void draw(Canvas& canvas) const override;

private:
    SpriteFrame m_bar;
    SpriteFrame m_thumb;
};

}  // namespace engine
