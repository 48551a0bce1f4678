#pragma once

#include "engine/text/TextStyle.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A widget with lettering in the system font.
class TextWidget : public Widget {
public:
    std::string text() const override { return m_strText; }
    virtual void setText(std::string text);

    const TextStyle& style() const { return m_style; }
    /// The style's box is ignored: the widget's own size is the room for the text.
    void setStyle(const TextStyle& style);
    void setFontSize(float fontSize);
    void setTextColor(Color color);

private:
    std::string m_strText;
    TextStyle m_style;
};

}  // namespace engine
