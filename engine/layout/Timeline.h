#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Geometry.h"

namespace engine {

/// Key frames for named nodes.
struct Timeline {
    /// The keys of one node, each property by frame number.
    struct Track {
        std::string node;
        std::map<float, Vec2> position;
        std::map<float, Vec2> scale;
        std::map<float, float> rotation;
        std::map<float, float> opacity;
        std::map<float, std::string> image;
        std::map<float, bool> hidden;
    };

    float framesPerSecond = 60;
    std::vector<Track> tracks;

    /// Plays those frames once, on the nodes below the one that runs the action.
    Action play(int firstFrame, int lastFrame) const;
};

}  // namespace engine
