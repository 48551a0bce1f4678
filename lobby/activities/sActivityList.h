#pragma once

#include <string>

#include "lobby/shell/WebPages.h"
#include "runtime/services/records/ActivityRecords.h"

/// What the lobby keeps of one entry of the activity list.
struct sActivityList {
    ActivityType type{};
    ActivityState state{};
    std::uint32_t id = 0;
    /// The activity itself, or a lottery's introduction.
    std::string pageAddress;

    void showPage(WebPages& web) const { web.ShowWebView("img_bg_activity", "activityNode", pageAddress); }
};
