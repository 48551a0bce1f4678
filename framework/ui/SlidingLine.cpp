#include "framework/ui/SlidingLine.h"

#include <algorithm>

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 1;

}  // namespace

SlidingLine::SlidingLine(std::string name, Size window, TextStyle style)
    : ClipNode(Rect::of(window)), m_label(add<Label>()) {
    setSize(window);
    style.box = {window.width, 0};
    style.overflow = Overflow::Shrink;
    style.vAlign = VAlign::Centre;
    m_label.setStyle(style);
    m_label.setName(std::move(name));
    clear();
}

void SlidingLine::show(std::string text, float staySeconds) {
    const Vec2 rise{0, size().height};
    m_label.stopAllActions();
    m_label.setText(std::move(text));
    m_label.setPosition(size().centre() - rise);
    m_label.setVisible(true);
    m_label.run(sequence(moveBy(kSlideSeconds, rise), after(std::max(staySeconds, 0.0f), [this] { clear(); })));
}

void SlidingLine::clear() {
    m_label.stopAllActions();
    m_label.setText({});
    m_label.setVisible(false);
}
