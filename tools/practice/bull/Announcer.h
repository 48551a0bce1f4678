#pragma once

#include "tools/practice/bull/Round.h"

namespace practice {
class Table;
}

namespace practice::bull {

/// Puts what happens in a round into messages for the player. It says nothing until the player has asked for the
/// state of the table, and tells a spectator nothing that only those in the round may hear.
class Announcer {
public:
    Announcer(Table& table, const Round& round) : m_table(table), m_round(round) {}

    void stakes(int fee);
    /// The running round so far, for a spectator or for a player who is back.
    void snapshot(int stepSeconds);

    void dealt();
    void stepBegins(int seconds);
    void bid(int chair);
    void banker();
    void bet(int chair);
    void opened(int chair);
    void ended(const std::vector<int>& scores);
    void backOnline(int chair);

private:
    void send(DouNiu::ServerSub sub, const auto& record);
    template <class Snapshot>
    Snapshot snapshotAs() const;
    PerChair<std::uint8_t> statuses() const;
    void firstCards();
    const Round::Seat& playersSeat() const;

    Table& m_table;
    const Round& m_round;
    bool m_bListening = false;
};

}  // namespace practice::bull
