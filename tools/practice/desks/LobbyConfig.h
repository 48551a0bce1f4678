#pragma once

// The figures that the lobby is told after each login, and that the desks keep to.

#include <array>
#include <string>

#include "runtime/services/Awards.h"

namespace practice::config {

inline constexpr std::array kSignInAwards{500, 800, 1200, 1800, 3000};
/// The same for the three-player game and the main one.
inline constexpr std::array<TaskStep, 3> kDailySteps{{{3, 500}, {6, 1000}, {10, 2000}}};
inline constexpr int kShareAward = 500;
inline constexpr int kUpgradeBonus = 5000;
inline constexpr int kGoldBeansPerFriend = 10;
inline constexpr int kSafeBoxReserve = 5000;

inline constexpr int kSpeakerShowSeconds = 8;
inline constexpr int kSpeakerRepeat = 5;
inline constexpr int kSpeakerCost = 500;
inline constexpr int kSpeakerCoolSeconds = 30;

std::string lobbyText();

}  // namespace practice::config
