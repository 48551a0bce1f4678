#pragma once

#include "engine/scene/Node.h"

namespace climbing {

/// Sounds an effect and plays an animation over the middle of the table, which removes itself when it is over.
using Show = void (*)(engine::Node& table);

void PlayGunDao(engine::Node& table);
void PlayAirPlane(engine::Node& table);
void Play510k(engine::Node& table);
void PlayBomb(engine::Node& table);
void PlayYaobai(engine::Node& table);
void PlayMingJi(engine::Node& table);
void PlayJieFeng(engine::Node& table);
void PlayHema(engine::Node& table);
void PlayRocket(engine::Node& table);

}  // namespace climbing
