/*
 * Resolves a file name through the search paths, gives the sound a fresh id and hands it to one
 * device shared by the whole process. Each Audio keeps the ids it started and pauses, resumes or
 * stops them by walking that list. With no device set, play answers kNoSound.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Missing.h"

namespace engine {
namespace {

AudioDevice* g_pDevice = nullptr;
SoundId g_lastId = kNoSound;

float inRange(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

void useAudioDevice(AudioDevice* device) {
    g_pDevice = device;
}

Audio& Audio::shared() {
    static Audio audio;
    return audio;
}

SoundId Audio::play(std::string_view file, bool loop, float volume) {
    const auto path = Files::shared().find(file);
    if (!path) reportMissing("sound", file);
    if (!path || !g_pDevice) return kNoSound;

    // One counter serves all Audio objects, since the device tells sounds apart by id alone; a
    // refused sound still uses its id up.
    const SoundRequest sound{++g_lastId, std::string(file), *path, loop, inRange(volume)};
    if (!g_pDevice->play(sound)) return kNoSound;
    // Ended sounds leave the list here, which keeps it from growing with each play.
    std::erase_if(m_vSounds, [](SoundId id) { return !g_pDevice->isActive(id); });
    return m_vSounds.emplace_back(sound.id);
}

void Audio::setVolume(SoundId id, float volume) {
    if (g_pDevice) g_pDevice->setVolume(id, inRange(volume));
}

void Audio::stop(SoundId id) {
    if (g_pDevice) g_pDevice->stop(id);
}

void Audio::stopAll() {
    for (const SoundId id : m_vSounds) stop(id);
    m_vSounds.clear();
}

void Audio::uncacheAll() {
    if (g_pDevice) g_pDevice->unloadAll();
    m_vSounds.clear();
}

void Audio::setPaused(bool paused) {
    if (!g_pDevice) return;
    for (const SoundId id : m_vSounds) g_pDevice->setPaused(id, paused);
}

SimpleAudio& SimpleAudio::shared() {
    static SimpleAudio audio;
    return audio;
}

void SimpleAudio::playBackgroundMusic(std::string_view file, bool loop) {
    m_music.stopAll();
    m_music.play(file, loop);
}

}  // namespace engine
