#include "engine/graphics/Mark.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kRoundingMargin = 3;

/// Adds a place, and joins it with those that it touches.
void include(std::vector<Rect>& places, Rect place) {
    const auto touches = [&](const Rect& other) { return other.intersects(place); };
    for (auto other = std::ranges::find_if(places, touches); other != places.end();
         other = std::ranges::find_if(places, touches)) {
        place = around(place, *other);
        places.erase(other);
    }
    places.push_back(place);
}

}  // namespace

Rect Mark::reach() const {
    const Rect bounds = toScreen.apply(area);
    return overlap(clip, {bounds.x - kRoundingMargin, bounds.y - kRoundingMargin, bounds.width + 2 * kRoundingMargin,
                          bounds.height + 2 * kRoundingMargin});
}

// Marks that both frames have, in the same order, change nothing. Every other mark changes what it reaches.
std::vector<Rect> changesBetween(const Marks& before, const Marks& after) {
    std::vector<Rect> places;
    auto unmatched = before.begin();
    for (const Mark& mark : after) {
        const auto twin = std::find(unmatched, before.end(), mark);
        if (twin == before.end()) {
            include(places, mark.reach());
            continue;
        }
        for (; unmatched != twin; ++unmatched) include(places, unmatched->reach());
        ++unmatched;
    }
    for (; unmatched != before.end(); ++unmatched) include(places, unmatched->reach());
    return places;
}

}  // namespace engine
