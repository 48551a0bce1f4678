#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "runtime/services/Awards.h"

/// A whole percentage from 0 to 100; 0 when there is no whole to take it of.
float percentOf(std::int64_t part, std::int64_t whole);

/// The two tasks of one game, and their rows on the task page: so many games today, in three steps, and so many wins
/// ever, in thirteen levels.
class GameTasks {
public:
    struct Game {
        int kind;
        /// The two suffixes that the game's keys and nodes go by.
        std::string_view digit;
        std::string_view letter;
        AwardId firstDailyAward;
        AwardId firstSystemAward;
        std::string_view dailyTitle;
        std::string_view systemTitle;
    };

    GameTasks(const Game& game, const engine::Node& panel) : m_game(game), m_panel(panel) {}

    const Game& game() const { return m_game; }

    // Both take only the keys that belong to this game.
    void onConfig(std::string_view key, std::string_view value);
    void setCounter(std::string_view key, int value);

    void clearDoneFlags() { m_daily.done = m_system.done = false; }
    bool hasAllDailySteps() const;
    int dailyStep() const { return m_daily.step; }
    int dailyAwardId() const { return m_game.firstDailyAward + std::min(m_daily.step, kLastDailyStep); }
    int systemAwardId() const { return m_game.firstSystemAward + m_system.step; }

    /// Needs all the daily steps.
    void RefresTaskScene();
    void RefresDayProgressBar() const;
    void RefresSysTaskPanel();

private:
    static constexpr int kLastDailyStep = 2;

    struct Progress {
        int games = 0;
        int step = 0;  ///< the number of awards taken
        bool done = false;

        /// A step past the last one stands for the last one, finished.
        void limitTo(int lastStep);
    };
    struct RowNames;

    void showProgress(const RowNames& names, std::string_view suffix, const Progress& progress, int target) const;

    template <class T>
    T& part(std::string_view name, std::string_view suffix) const {
        return m_panel.get<T>(std::string(name).append(suffix));
    }

    const Game& m_game;
    const engine::Node& m_panel;
    std::vector<TaskStep> m_vDaySteps;
    Progress m_daily;
    Progress m_system;
};
