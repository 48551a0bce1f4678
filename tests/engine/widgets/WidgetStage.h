/*
 * Gives widget tests a running scene, a finger and two records: names in `heard` and widget events
 * in `events`. Widgets are placed by put, their callbacks fill the records as the finger acts, and
 * wait or drag steps the director so that scrolling and layout move on.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/widgets/Widgets.h"

namespace engine {

/// A running, empty scene, and a finger.
class WidgetStage : public testing::Test {
protected:
    WidgetStage() {
        director.replaceScene(std::make_unique<Scene>());
        // A replaced scene takes over only at the end of a frame. The director is shared between
        // tests, so without this step scene() would not yet be the new one.
        director.step();
    }

    Scene& scene() { return *director.runningScene(); }

    template <class T>
    T& put(Node& parent, const Rect& area) {
        T& widget = parent.add<T>();
        // With the anchor at the origin, the area's origin is the widget's lower left corner.
        widget.setAnchor({});
        widget.setPosition(area.origin());
        widget.setSize(area.size());
        return widget;
    }

    /// Its clicks, and its clones', add the sender's name to `heard`.
    Button& putButton(Node& parent, std::string name, const Rect& area) {
        Button& button = put<Button>(parent, area);
        button.setName(std::move(name));
        // The name is read from the sender at the click, so a clone or a renamed button reports
        // its current name.
        button.setClickCallback([this](Widget& sender) { heard += sender.name(); });
        return button;
    }

    void record(Widget& widget) {
        widget.setEventCallback([this](Widget&, WidgetEvent event) { events.push_back(event); });
    }

    void wait(int frames) {
        while (frames-- > 0) director.step();
    }

    /// Takes ten frames, and leaves the finger down.
    void drag(Vec2 from, Vec2 to) {
        finger.begin(from);
        for (int step = 1; step <= 10; ++step) {
            // The tenth move lands on `to`. One move a frame gives an even speed: 200 takes 20 a
            // frame.
            finger.move(from + (to - from) * static_cast<float>(step) / 10);
            wait(1);
        }
    }

    // Must stay above `finger`, which is initialised from it.
    Director& director = Director::shared();
    TouchDispatcher& finger = director.touches();
    std::string heard;
    std::vector<WidgetEvent> events;
};

}  // namespace engine
