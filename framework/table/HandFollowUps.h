#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

/// What a table does a while after a hand or a round has ended: it shows the result, clears the cloth and gets ready
/// again by itself. Each follow-up belongs to the hand in which it was armed. Once the server has moved on, to the
/// next hand, to a snapshot of a running one or to a new connection, or the player has left, the table calls them
/// off, and none of them acts.
class HandFollowUps {
public:
    explicit HandFollowUps(engine::Node& table) : m_table(table) {}

    /// `act` runs so many seconds from now.
    void after(float seconds, std::function<void()> act);
    /// `act` runs when a countdown of so many seconds ends, which is a second after it has shown 0:00.
    void afterCountdown(int seconds, std::function<void()> act);
    void callOff();

private:
    engine::Node& m_table;
    std::vector<engine::NodeRef<>> m_vCountdowns;
};
