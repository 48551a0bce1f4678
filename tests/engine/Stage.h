/*
 * Gives engine tests a fixture with a fresh running scene and a temporary folder as the one search
 * path. A test writes pictures and text into that folder, lets frames pass, and compares what
 * callbacks noted in the event list. The director and the file search are shared by the process,
 * so the constructor sets both anew for each test.
 */
#pragma once

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/actions/Actions.h"
#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"
#include "engine/graphics/Pixels.h"
#include "engine/scene/Director.h"

namespace engine {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};

// GoogleTest finds these printers by argument-dependent lookup, so they must stay in the namespace
// of the types they print.
inline void PrintTo(Color color, std::ostream* out) {
    *out << std::hex << toPixel(color) << std::dec;
}

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << point.x << ", " << point.y;
}

inline void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

/// An empty running scene, an empty package, and a list for noting what happens.
class Stage : public testing::Test {
protected:
    Stage() : scene(enterScene()) { Files::shared().setSearchPaths({package.path()}); }

    Scene& enterScene() {
        director.replaceScene(std::make_unique<Scene>());
        director.step();
        return *director.runningScene();
    }

    void runFor(float seconds) {
        // Rounds to whole frames, so that a float quotient just below a whole number does not lose
        // a frame.
        for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) director.step();
    }

    std::function<void()> note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    /// Each has a node call back from one of the places that callbacks come from: an action, a timer, a posted
    /// callback and a touch.
    using CallbackSource = std::function<void(Node&, std::function<void()>)>;
    std::vector<CallbackSource> callbackSources() {
        return {
            [](Node& node, auto callback) { node.run(call(callback)); },
            [](Node& node, auto callback) { node.scheduleOnce("soon", 0.01f, callback); },
            [this](Node& node, auto callback) { director.post(node, callback); },
            [this](Node& node, auto callback) {
                node.listen({.began = [callback](auto&) { return callback(), true; },
                             .ended = [this](auto&) { events.emplace_back("touch ended"); }});
                director.touches().tap({1, 1});
            },
        };
    }

    void write(const std::string& name, std::string_view content) {
        ASSERT_TRUE(writeFileAtomically(package.path() + name, content));
    }

    /// A PNG or JPEG of upright stripes of equal width.
    void writePicture(const std::string& name, int width, int height, const std::vector<Color>& stripes) {
        const Surface surface = makeSurface(width, height);
        std::size_t i = 0;
        // The counter runs along the rows, and its remainder is the column. With width 12 and
        // three stripes, column 5 gives 5 * 3 / 12 = 1, the second stripe.
        for (auto& pixel : pixelsOf(*surface)) pixel = toPixel(stripes[i++ % width * stripes.size() / width]);
        // The empty file makes any folder in the name exist before SDL_image opens the path
        // itself.
        write(name, "");
        const std::string path = package.path() + name;
        ASSERT_EQ(name.ends_with(".jpg") ? IMG_SaveJPG(surface.get(), path.c_str(), 90)
                                         : IMG_SavePNG(surface.get(), path.c_str()),
                  0);
    }

    const TempFolder package;
    // Must be declared before the scene, whose initialiser calls enterScene() and so already uses
    // the director.
    Director& director = Director::shared();
    Scene& scene;
    std::vector<std::string> events;
};

}  // namespace engine
