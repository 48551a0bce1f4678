#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/NodeRef.h"

namespace engine {

/// What one node has to do as time passes. Callbacks may add and stop entries at any moment: stopping only marks an
/// entry, which `sweep` erases later, and what is added during a frame starts in the next.
class Agenda {
public:
    struct Timer {
        std::string key;
        double interval = 0;
        bool repeats = false;
        std::function<void()> callback;
        double elapsed = 0;
        std::uint64_t addedInFrame = 0;
        bool stopped = false;
    };

    explicit Agenda(Node& node) : m_node(node) {}
    static Agenda& of(Node& node);

    void addAction(Action action, int tag);
    /// No tag stands for every action.
    void stopActions(std::optional<int> tag);
    bool hasAction(std::optional<int> tag) const;

    void addTimer(Timer timer);
    void stopTimer(std::string_view key);
    Timer* findTimer(std::string_view key);

    void setUpdating(bool updating);

    void runActions(float seconds, std::uint64_t frame);
    void runUpdate(float seconds, std::uint64_t frame);
    void runTimers(float seconds, std::uint64_t frame);

    /// Erases what has stopped, and says whether the scheduler still needs to come by.
    bool sweep();

private:
    struct RunningAction {
        Action action;
        ActionRun run;
        int tag;
        std::uint64_t addedInFrame;
    };

    /// Gives the current frame.
    std::uint64_t enrol();
    void fireIfDue(Timer& timer);

    Node& m_node;
    std::list<RunningAction> m_actions;
    std::list<Timer> m_timers;
    bool m_bUpdating = false;
    bool m_bEnrolled = false;
};

/// Moves time on for the nodes that have something to do, so that the others cost nothing.
class Scheduler {
public:
    void enrol(Node& node) { m_vNodes.emplace_back(node); }
    std::uint64_t frame() const { return m_frame; }
    void advance(float seconds);

private:
    std::vector<NodeRef<>> m_vNodes;
    std::uint64_t m_frame = 0;
};

}  // namespace engine
