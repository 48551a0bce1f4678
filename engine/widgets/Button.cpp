/*
 * Draws a button's picture for its current state with a centred title on top. arrange() copies
 * text and style into the inner label, and draw() then places that label around the button's
 * centre. The pressed and disabled pictures are optional.
 */
#include "engine/widgets/Button.h"

namespace engine {

constexpr Color kPressedShade{205, 205, 205};
constexpr Color kDisabledTitle{225, 225, 225};
constexpr float kPressedSink = 2;

Button::Button(std::string_view image) {
    setImage(image);
    setTouchEnabled(true);
}

Size Button::naturalSize() const {
    return frame() ? frame().size() : measureText(text(), style());
}

void Button::arrange() {
    TextStyle centred = style();
    centred.hAlign = HAlign::Centre;
    m_title.setStyle(centred);
    m_title.setText(text());
}

// A survey learns of every look that the button may take.
void Button::draw(Canvas& canvas) const {
    if (canvas.isSurvey()) {
        for (const SpriteFrame* look : {&m_pressedFrame, &m_disabledFrame}) {
            if (*look) canvas.drawFrame(*look, Rect::of(size()), insets());
        }
    }
    const bool isDown = isPressed() || m_bHighlighted;
    // Being disabled takes precedence over being pressed. If the chosen picture is not set, the
    // normal one is drawn, darkened when the button is down.
    const SpriteFrame& ownLook = !isBright() ? m_disabledFrame : isDown ? m_pressedFrame : frame();
    const Color tint = ownLook ? kWhite : isDown ? shade() * kPressedShade : shade();
    // Stays in force until the end of draw(), so it covers the title too. A highlighted button is
    // not shifted unless it is also pressed.
    const Canvas::Scope look(canvas, {.ty = isPressed() ? -kPressedSink : 0}, tint);
    if (const SpriteFrame& shown = ownLook ? ownLook : frame()) canvas.drawFrame(shown, Rect::of(size()), insets());

    const Canvas::Scope faded(canvas, {}, isBright() ? kWhite : kDisabledTitle);
    m_title.drawAround(canvas, size().centre() + m_titleOffset);
}

}  // namespace engine
