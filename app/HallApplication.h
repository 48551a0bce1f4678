#pragma once

#include "engine/scene/Director.h"

/// What the client does when the engine launches it, hides it and brings it back.
class HallApplication final : public engine::Application {
public:
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    void onBackKey() override;
};
