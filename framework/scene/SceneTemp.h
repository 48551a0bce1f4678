#pragma once

#include <memory>

#include "engine/graphics/Texture.h"
#include "engine/scene/Scene.h"

/// The launch scene: it shows the splash while the first textures load, and then gives way to the lobby.
class SceneTemp final : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();

protected:
    void onEnterFinished() override { initLaunchTexture(); }

private:
    void initLaunchTexture();
    void textureLoaded(engine::TexturePtr texture);
    void showLaunch();

    std::size_t m_iLoaded = 0;
};
