#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows one picture, stretched over its size and anchored at its centre.
class Sprite : public Node {
public:
    Sprite();
    /// `image` is a frame of a loaded sheet, else a file.
    explicit Sprite(std::string_view image);
    explicit Sprite(SpriteFrame frame);

    /// Says whether the picture was found; when it was not, nothing changes.
    bool setImage(std::string_view image);
    /// Takes the frame's size too, unless the size is fixed.
    void setFrame(SpriteFrame frame);
    const SpriteFrame& frame() const { return m_frame; }
    std::string imageName() const override { return m_frame.name; }

    /// Keeps this size whatever picture comes later.
    void setFixedSize(Size size);
    /// Makes it a nine-slice: borders of these widths keep their thickness when the picture is stretched.
    void setInsets(const Insets& insets) { change(m_insets, insets); }

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<Sprite>(*this); }
    void draw(Canvas& canvas) const override;

private:
    SpriteFrame m_frame;
    Insets m_insets;
    bool m_bFixedSize = false;
};

/// Shows a sector of its picture, which starts at twelve o'clock.
class RadialTimer : public Sprite {
public:
    using Sprite::Sprite;

    /// From 0, nothing, to 100, the whole picture.
    float percentage() const { return m_percentage; }
    void setPercentage(float percentage);
    /// The sector grows anticlockwise.
    void setReversed(bool reversed) { change(m_bReversed, reversed); }

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<RadialTimer>(*this); }
    void draw(Canvas& canvas) const override;

private:
    float m_percentage = 0;
    bool m_bReversed = false;
};

/// Takes a RadialTimer from one percentage to another.
Action progressFromTo(float seconds, float from, float to);

}  // namespace engine
