#pragma once

#include <memory>
#include <string>

namespace engine {

/// Names one playing of a sound. Ids are never reused.
using SoundId = int;
inline constexpr SoundId kNoSound = 0;

struct SoundRequest {
    SoundId id;
    std::string name;  ///< As the caller gave it.
    std::string path;  ///< Where the search paths found it.
    bool loop;
    float volume;  ///< 0 to 1.
};

/// What makes the sounds heard. An id that has ended, or never began, is ignored.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// False when the sound does not start.
    virtual bool play(const SoundRequest& sound) = 0;
    /// True from `play` until the sound ends or is stopped, while it is paused too.
    virtual bool isActive(SoundId id) const = 0;
    virtual void setVolume(SoundId id, float volume) = 0;
    virtual void setPaused(SoundId id, bool paused) = 0;
    virtual void stop(SoundId id) = 0;
    /// Stops every sound and frees the decoded files.
    virtual void unloadAll() = 0;
};

/// The machine's sound card. It decodes a file when that is first played, and is silent where there is no card.
std::unique_ptr<AudioDevice> makeMixerDevice();

}  // namespace engine
