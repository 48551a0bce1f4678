#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

/// A window one line high. A text slides up into it, stays for a while, and is gone.
class SlidingLine : public engine::ClipNode {
public:
    /// `name` is that of the label. A text too long for the window gets smaller letters.
    SlidingLine(std::string name, engine::Size window, engine::TextStyle style = {});

    /// Adds one that is as large as `host`.
    static SlidingLine& fill(engine::Node& host, std::string name, const engine::TextStyle& style = {}) {
        return host.add<SlidingLine>(std::move(name), host.size(), style);
    }

    /// Takes the place of the text that is up. The stay begins after the second that the slide takes.
    void show(std::string text, float staySeconds);
    void clear();
    bool isEmpty() const { return m_label.text().empty(); }

private:
    engine::Label& m_label;
};
