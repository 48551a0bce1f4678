/*
 * Shows a picture frame stretched over its node's size, or only a sector of it cut out as a fan of
 * triangles. A picture given by name is looked up with loadImage, and every new frame passes
 * through setFrame, which stores it, adjusts the size and calls redraw. The action at the end
 * animates the sector through setPercentage.
 */
#include "engine/graphics/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

/// Where a hand that has gone `turns` clockwise from twelve o'clock meets the edge of the unit square.
Vec2 edgePoint(float turns) {
    const float radians = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 hand{std::sin(radians), std::cos(radians)};
    // Dividing by the longer component pushes the hand out to the edge: an eighth of a turn gives
    // about (0.71, 0.71), scaled to (0.5, 0.5) from the centre, a corner.
    return kCentreAnchor + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

Sprite::Sprite() {
    setAnchor(kCentreAnchor);
}

Sprite::Sprite(std::string_view image) : Sprite(loadImage(image)) {}

Sprite::Sprite(SpriteFrame frame) : Sprite() {
    setFrame(std::move(frame));
}

bool Sprite::setImage(std::string_view image) {
    SpriteFrame frame = loadImage(image);
    if (!frame) return false;
    setFrame(std::move(frame));
    return true;
}

void Sprite::setFrame(SpriteFrame frame) {
    // Setting the same frame again costs no resize or redraw.
    if (frame == m_frame) return;
    m_frame = std::move(frame);
    if (!m_bFixedSize) setSize(m_frame.size());
    redraw();
}

void Sprite::setFixedSize(Size size) {
    m_bFixedSize = true;
    setSize(size);
}

void Sprite::draw(Canvas& canvas) const {
    canvas.drawFrame(m_frame, Rect::of(size()), m_insets);
}

void RadialTimer::setPercentage(float percentage) {
    change(m_percentage, std::clamp(percentage, 0.0f, 100.0f));
}

void RadialTimer::draw(Canvas& canvas) const {
    const float turns = m_percentage / 100;
    const float direction = m_bReversed ? -1 : 1;
    std::vector<Vec2> fan{kCentreAnchor, edgePoint(0)};
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // The fan needs each corner it passes, or it would cut across it. At 50 percent, 0.125 and
        // 0.375 are added before the end point at 0.5.
        if (corner < turns) fan.push_back(edgePoint(corner * direction));
    }
    fan.push_back(edgePoint(turns * direction));
    if (turns > 0) canvas.drawFan(frame(), Rect::of(size()), fan);
}

Action progressFromTo(float seconds, float from, float to) {
    return tween(seconds, [from, to](Node& node, float progress) {
        // Run on another kind of node, the action changes nothing.
        if (auto* timer = dynamic_cast<RadialTimer*>(&node)) timer->setPercentage(std::lerp(from, to, progress));
    });
}

}  // namespace engine
