#pragma once

#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Inlay.h"
#include "engine/widgets/TextWidget.h"

namespace engine {

/// Text in the system font. Given a size, it wraps inside it; `setFixedSize({width, 0})` grows downwards as needed.
class Text : public TextWidget {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});

    /// Without a size of its own, a text wider than this gets smaller letters.
    void setMaxWidth(float width);

    /// The size of the text when nothing makes it wrap.
    Size unwrappedSize() const { return measureText(text(), style()); }
    float lineHeight() const;

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<Text>(*this); }
    Size naturalSize() const override { return measureText(text(), shownStyle()); }
    void arrange() override;
    void draw(Canvas& canvas) const override { m_label.drawAround(canvas, size().centre()); }

private:
    TextStyle shownStyle() const;

    Inlay<Label> m_label;
    float m_maxWidth = 0;
};

/// One line in a font of pictures.
class BitmapText : public Widget {
public:
    explicit BitmapText(std::string text = {}, std::string_view fontFile = {});

    std::string text() const override { return m_label.text(); }
    void setText(std::string text);
    void setFont(std::string_view fontFile);

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<BitmapText>(*this); }
    Size naturalSize() const override { return m_label.size(); }
    void draw(Canvas& canvas) const override { m_label.drawAround(canvas, size().centre()); }

private:
    Inlay<BitmapLabel> m_label;
};

}  // namespace engine
