#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// A device that plays nothing and remembers what it was asked, for running headless. Time does not pass for it: a
/// sound lasts until it is stopped or, unless it loops, until many later ones have begun.
class RecordingAudioDevice final : public AudioDevice {
public:
    struct Sound : SoundRequest {
        bool paused = false;
    };

    /// The names of the files played since the last call, in order.
    std::vector<std::string> takePlayed();
    /// The latest active sound of that name, or null.
    const Sound* active(std::string_view name) const;

    bool play(const SoundRequest& sound) override;
    bool isActive(SoundId id) const override;
    void setVolume(SoundId id, float volume) override;
    void setPaused(SoundId id, bool paused) override;
    void stop(SoundId id) override;
    void unloadAll() override;

private:
    std::vector<Sound> m_vActive;
    std::vector<std::string> m_vPlayed;
};

}  // namespace engine
