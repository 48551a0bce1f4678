#pragma once

#include <string_view>

#include "engine/actions/Actions.h"
#include "framework/ui/uiRoot.h"
#include "runtime/util/stackCacheUtils.h"

namespace DouNiu {

/// An animation whose sheet is loaded only for as long as it plays.
struct SheetAnimation {
    std::string_view sheet;
    std::string_view prefix;
    int firstFrame = 1;
    float secondsPerFrame = 0.1f;

    /// Over at once when the frames are missing.
    engine::Action play() const {
        stackCacheUtils loaded;
        loaded.tempCachePlist(sheet);
        return uiRoot::getAnimationFromPlistItem(prefix, "%d.png", firstFrame, secondsPerFrame)
            .value_or(engine::delay(0));
    }
};

}  // namespace DouNiu
