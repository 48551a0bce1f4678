#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Inlay.h"
#include "engine/widgets/TextWidget.h"

namespace engine {

/// A picture with a title, which is its text. Without a picture for being pressed or dimmed, it darkens the normal one.
class Button : public TextWidget {
public:
    explicit Button(std::string_view image = {});

    void setPressedImage(std::string_view image) { change(m_pressedFrame, loadImage(image)); }
    void setDisabledImage(std::string_view image) { change(m_disabledFrame, loadImage(image)); }
    /// From the button's centre.
    void setTitleOffset(Vec2 offset) { change(m_titleOffset, offset); }
    /// Keeps the pressed picture up, as the chosen one of a row of tabs does.
    void setHighlighted(bool highlighted) { change(m_bHighlighted, highlighted); }
    bool isHighlighted() const { return m_bHighlighted; }

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<Button>(*this); }
    Size naturalSize() const override;
    void arrange() override;
    void draw(Canvas& canvas) const override;

private:
    SpriteFrame m_pressedFrame;
    SpriteFrame m_disabledFrame;
    Inlay<Label> m_title;
    Vec2 m_titleOffset;
    bool m_bHighlighted = false;
};

}  // namespace engine
