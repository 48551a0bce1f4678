#pragma once

#include <array>

/// What `CExchange::GetAward` may ask for. The steps of a task count up from its first id.
enum AwardId : int {
    kAwardShareMoments = 1,
    kAwardInviteFriend = 2,
    kAwardFirstDailyThree = 3,
    kAwardFirstDailyFour = 6,
    kAwardFirstSystemThree = 10,
    kAwardFirstSystemFour = 30,
    kAwardShareQQFriend = 9997,
    kAwardShareQQZone = 9998,
    kAwardAccountUpgraded = 9999,
};

/// One step of a task: so many games played or won earn so many beans.
struct TaskStep {
    int games;
    int award;
};

/// The levels of the system task, which counts all the wins in one game.
inline constexpr std::array<TaskStep, 13> kSystemTaskLevels{{{3, 300},
                                                             {8, 600},
                                                             {18, 1000},
                                                             {33, 1500},
                                                             {53, 2000},
                                                             {83, 3000},
                                                             {128, 4600},
                                                             {188, 6000},
                                                             {268, 8000},
                                                             {368, 12000},
                                                             {498, 16000},
                                                             {658, 20000},
                                                             {858, 25000}}};
