/*
 * Keeps two lists: the sounds now taken to be active, whose volume and pause flag follow the
 * calls, and the names of the sounds played, which stopping does not touch and takePlayed empties.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <algorithm>
#include <utility>

namespace engine {

constexpr int kSoundsUntilEnded = 32;

std::vector<std::string> RecordingAudioDevice::takePlayed() {
    return std::exchange(m_vPlayed, {});
}

const RecordingAudioDevice::Sound* RecordingAudioDevice::active(std::string_view name) const {
    // Searches from the back, so that of several sounds with one name the latest is found. The
    // pointer holds only until the list next changes.
    const auto found = std::ranges::find(m_vActive.rbegin(), m_vActive.rend(), name, &Sound::name);
    return found == m_vActive.rend() ? nullptr : &*found;
}

bool RecordingAudioDevice::play(const SoundRequest& sound) {
    // Ids stand in for time: when sound 40 begins, unlooped sounds up to id 8 are dropped, as 40 -
    // 8 = 32, while id 9 stays.
    std::erase_if(m_vActive, [&](const Sound& old) { return !old.loop && sound.id - old.id >= kSoundsUntilEnded; });
    m_vActive.push_back({sound});
    m_vPlayed.push_back(sound.name);
    return true;
}

bool RecordingAudioDevice::isActive(SoundId id) const {
    return std::ranges::find(m_vActive, id, &Sound::id) != m_vActive.end();
}

void RecordingAudioDevice::setVolume(SoundId id, float volume) {
    if (const auto sound = std::ranges::find(m_vActive, id, &Sound::id); sound != m_vActive.end())
        sound->volume = volume;
}

void RecordingAudioDevice::setPaused(SoundId id, bool paused) {
    if (const auto sound = std::ranges::find(m_vActive, id, &Sound::id); sound != m_vActive.end())
        sound->paused = paused;
}

void RecordingAudioDevice::stop(SoundId id) {
    std::erase_if(m_vActive, [id](const Sound& sound) { return sound.id == id; });
}

void RecordingAudioDevice::unloadAll() {
    m_vActive.clear();
}

}  // namespace engine
