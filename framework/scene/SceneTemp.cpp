#include "framework/scene/SceneTemp.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/scene/SceneFlow.h"

namespace {

constexpr std::string_view kSplash = "Default@2x.jpg";
constexpr std::string_view kLaunchTextures[] = {kSplash, "fonts/number_1.png"};

/// A texture of this size is too dear to load twice: it stays for the life of the process.
constexpr engine::Size kAtlasSize{2048, 2048};
engine::TexturePtr g_pKeptAtlas;

}  // namespace

std::unique_ptr<engine::Scene> SceneTemp::scene() {
    auto scene = std::make_unique<engine::Scene>();
    scene->add<SceneTemp>();
    return scene;
}

void SceneTemp::initLaunchTexture() {
    m_iLoaded = 0;
    for (std::string_view name : kLaunchTextures) {
        engine::TextureCache::shared().loadInBackground(
            name, *this, [this](engine::TexturePtr texture) { textureLoaded(std::move(texture)); });
    }
}

void SceneTemp::textureLoaded(engine::TexturePtr texture) {
    if (++m_iLoaded == 1) showLaunch();
    if (m_iLoaded != std::size(kLaunchTextures)) return;

    if (texture && texture->size() == kAtlasSize) g_pKeptAtlas = std::move(texture);
    ISceneFlow::init();
    // Both textures may arrive in one frame. A frame later the splash is on the screen while the lobby is built.
    engine::Director::shared().post(*this, [] { ISceneFlow::goScene(SCENE_LAUNCH, SCENE_BASE); });
}

void SceneTemp::showLaunch() {
    auto splash = std::make_unique<engine::Sprite>(kSplash);
    if (!splash->frame()) return;

    splash->setName("splash");
    splash->setPlacement([](Node& picture) {
        picture.setSize(picture.parent()->size());
        picture.setPosition(picture.size().centre());
    });
    addChild(std::move(splash), 1);
}
