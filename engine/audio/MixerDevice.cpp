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
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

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
        m_chunks.clear();
        if (m_bOpen) Mix_CloseAudio();
        if (m_bStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool play(const SoundRequest& sound) override {
        if (!m_bOpen) return false;
        Mix_Chunk* chunk = load(sound);
        const int channel = Mix_GroupAvailable(kAllChannels);
        if (!chunk || channel < 0) return false;
        setChannelVolume(channel, sound.volume);
        m_soundOnChannel[channel] = sound.id;
        return Mix_PlayChannel(channel, chunk, sound.loop ? kForever : 0) == channel;
    }

    bool isActive(SoundId id) const override { return channelOf(id).has_value(); }

    void setVolume(SoundId id, float volume) override {
        if (const auto channel = channelOf(id)) setChannelVolume(*channel, volume);
    }

    void setPaused(SoundId id, bool paused) override {
        if (const auto channel = channelOf(id)) (paused ? Mix_Pause : Mix_Resume)(*channel);
    }

    void stop(SoundId id) override {
        if (const auto channel = channelOf(id)) Mix_HaltChannel(*channel);
    }

    /// Freeing a chunk halts the channels that play it.
    void unloadAll() override { m_chunks.clear(); }

private:
    static void setChannelVolume(int channel, float volume) {
        Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
    }

    Mix_Chunk* load(const SoundRequest& sound) {
        const auto [entry, isNew] = m_chunks.try_emplace(sound.path);
        if (isNew) entry->second.reset(Mix_LoadWAV(sound.path.c_str()));
        if (!entry->second) reportMissing("sound", sound.name);
        return entry->second.get();
    }

    std::optional<int> channelOf(SoundId id) const {
        const auto found = std::ranges::find(m_soundOnChannel, id);
        if (id == kNoSound || found == m_soundOnChannel.end()) return std::nullopt;
        const int channel = static_cast<int>(found - m_soundOnChannel.begin());
        return Mix_Playing(channel) ? std::optional(channel) : std::nullopt;
    }

    bool m_bStarted;
    bool m_bOpen = false;
    std::array<SoundId, kChannels> m_soundOnChannel{};
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> m_chunks;
};

}  // namespace

std::unique_ptr<AudioDevice> makeMixerDevice() {
    return std::make_unique<MixerDevice>();
}

}  // namespace engine
