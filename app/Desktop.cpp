/*
 * Runs the whole client in one blocking call: the folders are set first, then the sound device,
 * then the window loop.
 */
#include "app/Desktop.h"

#include "app/HallApplication.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/window/Window.h"

int runDesktop(const std::string& packageFolder, const std::string& writableFolder) {
    engine::Files::shared().configure(packageFolder, writableFolder);
    const auto soundCard = engine::makeMixerDevice();
    engine::useAudioDevice(soundCard.get());

    HallApplication application;
    const int status = engine::runInWindow(application, {.title = "欢聚牌厅", .name = "vomu_studio"});

    // The device is a local of this function, so the engine must drop its raw pointer before the
    // return destroys it.
    engine::useAudioDevice(nullptr);
    return status;
}
