/*
 * Offers the player buttons, a trust cover and short tips by finding nodes by name under the table
 * and changing their visibility. Until `build` has gathered the step rows, a change of step does
 * nothing. Apart from those rows nothing is remembered here: whether the cover is shown is read
 * back from the node itself.
 */
#include "games/climbing/ActionPanel.h"

#include "engine/widgets/Widget.h"
#include "framework/ui/uiRoot.h"

namespace climbing {
namespace {

constexpr int kTrustCoverZOrder = 10;
constexpr float kTipSeconds = 1;

}  // namespace

void ActionPanel::build() {
    const engine::Node& panel = m_table.get("BtnPanel");
    m_rows.emplace(std::vector{&panel.get("readyBtn"), &panel.get("hardBtn"), &panel.get("gameBtn")});
    m_table.get("BtnPanel").setVisible(true);
    UpdateButtonStatus(STEP_NONE);
    m_table.get("tuoguanPanel").setZOrder(kTrustCoverZOrder);
    showTrustCover(false);
}

void ActionPanel::UpdateButtonStatus(ACTION_STEP step) {
    // The rows stand in the order of the enum, so STEP_READY is row 0 and STEP_PLAY, 3 - 1, is row
    // 2. A new step needs its row at the matching place in `build`.
    if (m_rows) m_rows->showAlone(step == STEP_NONE ? nullptr : m_rows->rows()[step - STEP_READY]);
}

void ActionPanel::offerReady(bool offered) const {
    m_table.get("btn_ready").setVisible(offered);
}

void ActionPanel::offerTableChange(bool offered) const {
    m_table.get("btn_changeTable").setVisible(offered);
}

void ActionPanel::allowPass(bool allowed) const {
    m_table.get<engine::Widget>("btn_donot").setUsable(allowed);
}

void ActionPanel::showTrustCover(bool shown) const {
    m_table.get("tuoguanPanel").setVisible(shown);
}

bool ActionPanel::isTrustCoverShown() const {
    return m_table.get("tuoguanPanel").isVisible();
}

void ActionPanel::ShowOutCardsTip(std::string_view name) const {
    engine::Node& tip = m_table.get(name);
    tip.setVisible(true);
    uiRoot::rigistNodeToHideSoon(tip, kTipSeconds, true);
}

}  // namespace climbing
