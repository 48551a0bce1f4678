#pragma once

#include <functional>
#include <optional>

namespace engine {

class Node;

/// One performance of an action: on which node, and whether it has been stopped meanwhile.
struct ActionRun {
    Node& node;
    bool stopped = false;
};

/// Something that happens to a node over time. Actions are values: a copy of one that has not started starts afresh.
/// The factories are in Actions.h.
class Action {
public:
    /// Goes on by some seconds. Gives nothing while the action lasts, then the seconds that it did not use.
    using Step = std::function<std::optional<double>(ActionRun&, double)>;

    explicit Action(Step step) : m_step(std::move(step)) {}
    std::optional<double> advance(ActionRun& run, double seconds) { return m_step(run, seconds); }

private:
    Step m_step;
};

inline constexpr int kNoTag = -1;

/// Frame times never add up exactly: a span this close to its end is over.
inline constexpr double kTimeTolerance = 1e-5;

}  // namespace engine
