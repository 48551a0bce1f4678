/*
 * Plays sounds through SDL_mixer, over one music stream and a fixed set of channels. The caller's
 * ids are mapped onto these: m_streamedSound names the sound on the stream and m_soundOnChannel
 * the last one put on each channel. An id counts as active only while its stream exists or its
 * channel still plays, so stale entries need no clearing and calls for an ended sound fall
 * through. When the audio fails to open, play refuses every sound.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/Missing.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 2048;
constexpr int kChannels = 32;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

int toMixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64; a fraction is cut off.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

/// A sound that loops is music, too long to decode within a frame: it gets the mixer's one stream, if that is free.
/// Every other sound is decoded whole and plays on a channel.
class MixerDevice final : public AudioDevice {
public:
    MixerDevice() : m_bStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        m_bOpen = m_bStarted && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
        if (m_bOpen) {
            Mix_AllocateChannels(kChannels);
        } else {
            log("no sound: {}", SDL_GetError());
        }
    }

    ~MixerDevice() override {
        // Chunks and music must be freed while the mixer is still open; the members' own
        // destructors would run only after Mix_CloseAudio.
        unloadAll();
        if (m_bOpen) Mix_CloseAudio();
        if (m_bStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool play(const SoundRequest& sound) override {
        if (!m_bOpen) return false;
        if (sound.loop && !m_pStream) return stream(sound);
        Mix_Chunk* chunk = load(sound);
        // Gives the first idle channel, or -1 when all are busy; the new sound is then dropped
        // rather than cutting off another.
        const int channel = Mix_GroupAvailable(kAllChannels);
        if (!chunk || channel < 0) return false;
        Mix_Volume(channel, toMixerVolume(sound.volume));
        // Overwriting the entry retires the channel's previous id. If playing then fails, the new
        // id stays here but is not active, as Mix_Playing denies it.
        m_soundOnChannel[channel] = sound.id;
        return Mix_PlayChannel(channel, chunk, sound.loop ? kForever : 0) == channel;
    }

    bool isActive(SoundId id) const override { return isStreamed(id) || channelOf(id); }

    void setVolume(SoundId id, float volume) override {
        if (isStreamed(id)) Mix_VolumeMusic(toMixerVolume(volume));
        if (const auto channel = channelOf(id)) Mix_Volume(*channel, toMixerVolume(volume));
    }

    void setPaused(SoundId id, bool paused) override {
        if (isStreamed(id)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        if (const auto channel = channelOf(id)) (paused ? Mix_Pause : Mix_Resume)(*channel);
    }

    void stop(SoundId id) override {
        if (isStreamed(id)) m_pStream.reset();
        if (const auto channel = channelOf(id)) Mix_HaltChannel(*channel);
    }

    /// Freeing a sound halts it.
    void unloadAll() override {
        m_pStream.reset();
        m_chunks.clear();
    }

private:
    bool stream(const SoundRequest& sound) {
        m_pStream.reset(Mix_LoadMUS(sound.path.c_str()));
        m_streamedSound = sound.id;
        Mix_VolumeMusic(toMixerVolume(sound.volume));
        if (m_pStream && Mix_PlayMusic(m_pStream.get(), kForever) == 0) return true;
        m_pStream.reset();
        reportMissing("sound", sound.name);
        return false;
    }

    bool isStreamed(SoundId id) const { return m_pStream && id == m_streamedSound; }

    Mix_Chunk* load(const SoundRequest& sound) {
        // A file that fails to decode keeps its null entry, so later plays report it without
        // reading it again until unloadAll clears the map.
        const auto [entry, isNew] = m_chunks.try_emplace(sound.path);
        if (isNew) entry->second.reset(Mix_LoadWAV(sound.path.c_str()));
        if (!entry->second) reportMissing("sound", sound.name);
        return entry->second.get();
    }

    std::optional<int> channelOf(SoundId id) const {
        const auto found = std::ranges::find(m_soundOnChannel, id);
        // Unused channels hold kNoSound, so without this test id 0 would match the first of them.
        if (id == kNoSound || found == m_soundOnChannel.end()) return std::nullopt;
        const int channel = static_cast<int>(found - m_soundOnChannel.begin());
        // Mix_Playing is true for a paused channel too, which lets a paused sound be found and
        // resumed.
        return Mix_Playing(channel) ? std::optional(channel) : std::nullopt;
    }

    bool m_bStarted;
    bool m_bOpen = false;
    std::array<SoundId, kChannels> m_soundOnChannel{};
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> m_chunks;
    std::unique_ptr<Mix_Music, Free> m_pStream;
    SoundId m_streamedSound = kNoSound;
};

}  // namespace

std::unique_ptr<AudioDevice> makeMixerDevice() {
    return std::make_unique<MixerDevice>();
}

}  // namespace engine
