#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace climbing {

/// Sounds an effect and plays an animation over the middle of the screen, which removes itself when it is over.
/// `stage` fills the screen, in front of the cards and behind the dialogs.
using Show = void (*)(engine::Node& stage);

void PlayGunDao(engine::Node& stage);
void PlayAirPlane(engine::Node& stage);
void Play510k(engine::Node& stage);
void PlayBomb(engine::Node& stage);
void PlayYaobai(engine::Node& stage);
void PlayMingJi(engine::Node& stage);
void PlayJieFeng(engine::Node& stage);
void PlayHema(engine::Node& stage);
void PlayRocket(engine::Node& stage);

/// The frames of the alarm of a seat that has few cards left.
inline constexpr std::string_view kAlarmSheet = "sheet/animation/warning.plist";

/// The sheets and pictures that the shows and the alarm load while they play.
std::vector<std::string> showPictures();

}  // namespace climbing
