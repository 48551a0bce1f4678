#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Node.h"
#include "framework/ui/ButtonRows.h"

namespace climbing {

enum ACTION_STEP { STEP_NONE, STEP_READY, STEP_ROAR, STEP_PLAY };

/// What the player is offered, and told, just above the hand.
class ActionPanel {
public:
    explicit ActionPanel(engine::Node& table) : m_table(table) {}

    void build();

    /// Shows the buttons of that step, and no others.
    void UpdateButtonStatus(ACTION_STEP step);
    void offerReady(bool offered) const;
    void offerTableChange(bool offered) const;
    void allowPass(bool allowed) const;

    /// The cover over the hand while the server plays it.
    void showTrustCover(bool shown) const;
    bool isTrustCoverShown() const;

    /// Shows the picture of that name for a moment.
    void ShowOutCardsTip(std::string_view name) const;

private:
    engine::Node& m_table;
    /// By step, the ready buttons first; made by `build`.
    std::optional<ButtonRows> m_rows;
};

}  // namespace climbing
