/*
 * Arms delayed steps in two ways, as tagged actions on the table node and as countdown nodes kept
 * in a list, so that callOff can end both kinds by tag and by reference.
 */
#include "framework/table/HandFollowUps.h"

#include "engine/actions/Actions.h"
#include "framework/ui/jishiqi.h"

namespace {

/// Of the table's actions, those that are follow-ups.
constexpr int kFollowUpTag = 1200;

}  // namespace

void HandFollowUps::after(float seconds, std::function<void()> act) {
    m_table.run(engine::after(seconds, std::move(act)), kFollowUpTag);
}

void HandFollowUps::afterCountdown(int seconds, std::function<void()> act) {
    // A reference whose countdown node is gone tests false; such entries are dropped here so that
    // the list does not grow with each hand.
    std::erase_if(m_vCountdowns, [](const engine::NodeRef<>& countdown) { return !countdown; });
    m_vCountdowns.emplace_back(jishiqi::once(m_table, seconds, std::move(act)));
}

void HandFollowUps::callOff() {
    m_table.stopActions(kFollowUpTag);
    for (const engine::NodeRef<>& countdown : m_vCountdowns) {
        if (countdown) countdown->removeFromParent();
    }
    m_vCountdowns.clear();
}
