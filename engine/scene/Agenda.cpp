/*
 * Runs the work that nodes have in each frame. `Scheduler::advance` takes the enrolled nodes
 * through three passes, actions, updates and timers, and then sweeps. A node is enrolled when it
 * gets something to do and stays so until a sweep finds nothing left. Entries sit in lists and are
 * only marked when stopped, so callbacks can add and stop entries while a loop is running over
 * them.
 */
#include "engine/scene/Agenda.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Director.h"

namespace engine {

Agenda& Agenda::of(Node& node) {
    return node.agenda();
}

// The flag keeps a node from being listed twice, which would run its work twice in a frame.
std::uint64_t Agenda::enrol() {
    Scheduler& scheduler = *Director::shared().m_pScheduler;
    if (!std::exchange(m_bEnrolled, true)) scheduler.enrol(m_node);
    return scheduler.frame();
}

void Agenda::addAction(Action action, int tag) {
    m_actions.push_back({std::move(action), {m_node}, tag, enrol()});
}

void Agenda::stopActions(std::optional<int> tag) {
    for (RunningAction& entry : m_actions) {
        if (!tag || entry.tag == tag) entry.run.stopped = true;
    }
}

bool Agenda::hasAction(std::optional<int> tag) const {
    return std::ranges::any_of(
        m_actions, [tag](const RunningAction& entry) { return !entry.run.stopped && (!tag || entry.tag == tag); });
}

void Agenda::addTimer(Timer timer) {
    // At most one live timer has a given key. The old one stays in the list until the sweep, which
    // is why `findTimer` passes over stopped entries.
    stopTimer(timer.key);
    timer.addedInFrame = enrol();
    m_timers.push_back(std::move(timer));
}

void Agenda::stopTimer(std::string_view key) {
    if (Timer* timer = findTimer(key)) timer->stopped = true;
}

Agenda::Timer* Agenda::findTimer(std::string_view key) {
    const auto found =
        std::ranges::find_if(m_timers, [key](const Timer& timer) { return !timer.stopped && timer.key == key; });
    return found == m_timers.end() ? nullptr : &*found;
}

// Switching off does not remove the node from the scheduler; the next sweep does that if nothing
// else is left.
void Agenda::setUpdating(bool updating) {
    m_bUpdating = updating;
    if (updating) enrol();
}

void Agenda::runActions(float seconds, std::uint64_t frame) {
    for (RunningAction& entry : m_actions) {
        // Tested before each entry, because the action just run may have paused the node.
        if (m_node.isPaused()) return;
        // An entry added by a callback in this loop is reached by it too; its frame number holds
        // it back until the next frame.
        if (entry.run.stopped || entry.addedInFrame == frame) continue;
        if (entry.action.advance(entry.run, seconds)) entry.run.stopped = true;
    }
}

void Agenda::runUpdate(float seconds, std::uint64_t /*frame*/) {
    if (m_bUpdating) m_node.update(seconds);
}

void Agenda::runTimers(float seconds, std::uint64_t frame) {
    for (Timer& timer : m_timers) {
        if (m_node.isPaused()) return;
        if (timer.addedInFrame == frame) continue;
        timer.elapsed += seconds;
        fireIfDue(timer);
    }
}

/// A long frame fires a timer as often as it was due, so that countdowns keep time.
void Agenda::fireIfDue(Timer& timer) {
    // With an interval of 0.1, a frame of 0.25 seconds fires twice and carries 0.05 over. The
    // tolerance keeps rounding from delaying a call by a frame.
    while (!timer.stopped && !m_node.isPaused() && timer.elapsed + kTimeTolerance >= timer.interval) {
        timer.elapsed -= timer.interval;
        // Set before the callback, so that a `stopTimer` made inside it is not overwritten.
        timer.stopped = !timer.repeats;
        timer.callback();
        // An interval of zero would never use up the elapsed time, so such a timer fires once per
        // frame at most.
        if (timer.interval <= kTimeTolerance) return;
    }
}

bool Agenda::sweep() {
    m_actions.remove_if([](const RunningAction& entry) { return entry.run.stopped; });
    m_timers.remove_if([](const Timer& timer) { return timer.stopped; });
    // The flag must equal the result: the scheduler drops the node on false, and only a cleared
    // flag lets `enrol` list it again.
    m_bEnrolled = m_bUpdating || !m_actions.empty() || !m_timers.empty();
    return m_bEnrolled;
}

void Scheduler::advance(float seconds) {
    ++m_frame;
    // Nodes enrolled by callbacks wait for the next frame. Access is by index because enrolling
    // may reallocate the vector, and each reference is tested because a callback may have
    // destroyed the node.
    const std::size_t count = m_vNodes.size();
    for (const auto pass : {&Agenda::runActions, &Agenda::runUpdate, &Agenda::runTimers}) {
        for (std::size_t i = 0; i < count; ++i) {
            Node* node = m_vNodes[i].get();
            if (node && !node->isPaused()) (Agenda::of(*node).*pass)(seconds, m_frame);
        }
    }
    std::erase_if(m_vNodes, [](const NodeRef<>& node) { return !node || !Agenda::of(*node).sweep(); });
}

}  // namespace engine
