#pragma once

// What the games' snapshots and end records have in common, whatever the number of chairs.

#include <optional>
#include <vector>

#include "games/climbing/MessageFields.h"
#include "games/climbing/rules/Cards.h"

namespace climbing {

/// A running hand, as told to a player who has come back.
struct Snapshot {
    struct Seat {
        bool passed;
        bool offline;
        bool trusted;
        Cards played;
        int points;
        std::int32_t total;
    };

    Phase phase;
    std::optional<int> banker;
    std::optional<int> turn;
    int seconds;
    std::optional<int> lastPlayer;
    int lastType;
    std::vector<Seat> seats{};  ///< by chair

    static Snapshot of(const auto& record) {
        Snapshot snapshot{record.phase,   record.banker.get(),     record.turn.get(),
                          record.seconds, record.lastPlayer.get(), record.lastType};
        for (std::size_t chair = 0; chair < record.played.size(); ++chair) {
            snapshot.seats.push_back({record.passed[chair] != 0, record.offline[chair] != 0, record.trusted[chair] != 0,
                                      record.played[chair].get(), record.points[chair], record.totals[chair]});
        }
        return snapshot;
    }
};

/// How a hand ended for one chair.
struct ChairResult {
    Cards cardsLeft;
    bool won;
    std::int32_t score;

    /// By chair.
    static std::vector<ChairResult> allOf(const auto& record) {
        std::vector<ChairResult> results;
        for (std::size_t chair = 0; chair < record.hands.size(); ++chair) {
            results.push_back({record.hands[chair].get(), record.won[chair] == 1, record.scores[chair].score});
        }
        return results;
    }
};

}  // namespace climbing
