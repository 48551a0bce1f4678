#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// Makes `device` the sound device of the whole process; with null, as at the start, all is silent.
void useAudioDevice(AudioDevice* device);

/// Sounds addressed by id. Each object pauses, resumes and stops only those that it started.
class Audio {
public:
    static Audio& shared();

    /// `file` is looked up in the search paths, and reported as missing when it is not there. Volumes run from 0 to 1.
    SoundId play(std::string_view file, bool loop = false, float volume = 1.0f);
    void setVolume(SoundId id, float volume);
    void stop(SoundId id);

    void pauseAll() { setPaused(true); }
    void resumeAll() { setPaused(false); }
    void stopAll();
    /// Stops every sound on the device and frees the decoded files.
    void uncacheAll();

private:
    void setPaused(bool paused);

    std::vector<SoundId> m_vSounds;
};

/// One piece of background music and any number of effects, without ids.
class SimpleAudio {
public:
    static SimpleAudio& shared();

    void playBackgroundMusic(std::string_view file, bool loop = true);
    void pauseBackgroundMusic() { m_music.pauseAll(); }
    void resumeBackgroundMusic() { m_music.resumeAll(); }

    void playEffect(std::string_view file) { m_effects.play(file); }
    void pauseAllEffects() { m_effects.pauseAll(); }

private:
    Audio m_music;
    Audio m_effects;
};

}  // namespace engine
