#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that is as large as the view, and stays so.
class Layer : public Node {
public:
    Layer();

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<Layer>(*this); }
    void onViewResized() override;
};

/// The root of what the director shows.
class Scene : public Layer {};

/// A rectangle of one colour. The colour's alpha, unlike the node's opacity, leaves the children alone.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Color fill = kBlack, Size size = {});

    Color fill() const { return m_fill; }
    void setFill(Color fill) { change(m_fill, fill); }

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<ColorLayer>(*this); }
    void draw(Canvas& canvas) const override;

private:
    Color m_fill;
};

/// Shows its children only inside a rectangle, given in its own coordinates.
class ClipNode : public Node {
public:
    explicit ClipNode(const Rect& window = {}) : m_window(window) {}

    std::optional<Rect> clipRect() const override { return m_window; }

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<ClipNode>(*this); }

private:
    Rect m_window;
};

}  // namespace engine
