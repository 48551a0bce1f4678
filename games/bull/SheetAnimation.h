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

inline constexpr SheetAnimation kBankerFlash{"sheet/animation/zhuangjia.plist", "a"};
inline constexpr SheetAnimation kWinFlash{"sheet/animation/win.plist", "b"};
inline constexpr SheetAnimation kMeltingHeap{"sheet/animation/coin.plist", "bi_", 0, 0.18f};
/// All that the table plays.
inline constexpr const SheetAnimation* kSheetAnimations[] = {&kBankerFlash, &kWinFlash, &kMeltingHeap};

}  // namespace DouNiu
