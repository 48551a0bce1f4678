/*
 * Shows one row of buttons and hides the others. A row that replaces another ignores touches for a
 * moment, so that a tap meant for the old row does not land on the new one.
 */
#include "framework/ui/ButtonRows.h"

#include <algorithm>

#include "engine/widgets/Widget.h"
#include "runtime/platform/SysFunc.h"

namespace {

void holdOff(engine::Node& node, float seconds) {
    if (auto* widget = dynamic_cast<engine::Widget*>(&node)) widget->holdOffTouches(seconds);
    for (engine::Node* child : node.children()) holdOff(*child, seconds);
}

}  // namespace

void ButtonRows::showAlone(const engine::Node* row) {
    const std::uint32_t now = GetTickCount();
    // Checked before the loop below changes what is shown.
    if (std::ranges::any_of(m_vRows, [](const engine::Node* each) { return each->isShown(); })) m_dwLastUp = now;
    const bool settling = m_dwLastUp && now - *m_dwLastUp < kSettleMs;

    for (engine::Node* each : m_vRows) {
        // A row that is already up is not held off again by a repeated call.
        const bool comes = each == row && !each->isShown();
        each->setVisible(each == row);
        if (comes && settling) holdOff(*each, static_cast<float>(kSettleMs) / 1000);
    }
}
