/*
 * Turns key frames into an action that poses named nodes. `play` maps the progress of a tween to a
 * frame number, and `pose` then reads each track at that frame: numbers and vectors are blended,
 * while images and visibility hold until their next key. No pose depends on the one before.
 */
#include "engine/layout/Timeline.h"

#include <iterator>

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

/// The value of the last key that has been reached, or of the first when none has.
template <class T>
const T& stepped(const std::map<float, T>& keys, float frame) {
    // Finds the first key after `frame`, so a key exactly on the frame counts as reached. The map
    // must not be empty, which `pose` checks.
    const auto next = keys.upper_bound(frame);
    return (next == keys.begin() ? next : std::prev(next))->second;
}

template <class T>
T blended(const std::map<float, T>& keys, float frame) {
    const auto next = keys.upper_bound(frame);
    // Before the first key and from the last one on there is nothing to blend, and the nearest
    // value holds.
    if (next == keys.begin() || next == keys.end()) return stepped(keys, frame);
    const auto last = std::prev(next);
    // With 0 at frame 10 and 100 at frame 20, frame 15 gives 0 + 100 * 0.5 = 50. Keys in a map
    // differ, so the divisor is never zero.
    return last->second + (next->second - last->second) * ((frame - last->first) / (next->first - last->first));
}

void showImage(Node& node, const std::string& image) {
    // This runs at every step of the action, so an image already shown is not set again.
    if (node.imageName() == image) return;
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setImage(image);
    if (auto* widget = dynamic_cast<Widget*>(&node)) widget->setImage(image);
}

void pose(Node& node, const Timeline::Track& track, float frame) {
    // A property without keys is left untouched, free for other code to set.
    if (!track.position.empty()) node.setPosition(blended(track.position, frame));
    if (!track.scale.empty()) node.setScale(blended(track.scale, frame));
    if (!track.rotation.empty()) node.setRotation(blended(track.rotation, frame));
    if (!track.opacity.empty()) node.setOpacity(static_cast<std::uint8_t>(blended(track.opacity, frame)));
    if (!track.image.empty()) showImage(node, stepped(track.image, frame));
    if (!track.hidden.empty()) node.setVisible(!stepped(track.hidden, frame));
}

}  // namespace

Action Timeline::play(int firstFrame, int lastFrame) const {
    const auto first = static_cast<float>(firstFrame);
    const auto length = static_cast<float>(lastFrame - firstFrame);
    // The tracks are copied into the action, which can therefore outlive the Timeline. At 60
    // frames per second, frames 10 to 40 take half a second.
    return tween(length / framesPerSecond, [first, length, played = tracks](Node& root, float progress) {
        for (const Track& track : played) pose(root.get(track.node), track, first + length * progress);
    });
}

}  // namespace engine
