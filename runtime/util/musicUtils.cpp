#include "runtime/util/musicUtils.h"

#include "engine/audio/Audio.h"
#include "engine/base/Missing.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/util/CBaseFunc.h"

using engine::Audio;

namespace {

constexpr std::string_view kNamePrefix = "game.";
constexpr float kFullVolume = 100;

std::string_view withoutPrefix(std::string_view name) {
    return name.starts_with(kNamePrefix) ? name.substr(kNamePrefix.size()) : name;
}

bool isBackgroundMusic(std::string_view name) {
    return withoutPrefix(name) == "snd_BGM" || withoutPrefix(name) == "snd_niu_BGM";
}

}  // namespace

void musicUtils::setFilePath(std::string_view path) {
    m_filePath = path;
    m_sounds = ConfigFromXml::readMusicConfig(m_filePath);
}

std::string musicUtils::resolve(std::string_view name, bool rawPath) {
    if (rawPath) return std::string(name);
    if (const auto found = m_sounds.find(withoutPrefix(name)); found != m_sounds.end())
        return found->second.getFilePath();
    engine::reportMissing("sound", name);
    return {};
}

void musicUtils::PlayMusic(std::string_view name, bool loop, bool rawPath) {
    const std::string file = resolve(name, rawPath);
    if (file.empty()) return;
    Audio::shared().stop(_nBackgroundMusicID);
    _nBackgroundMusicID = Audio::shared().play(file, loop);
}

void musicUtils::PlayEffect(std::string_view name, bool rawPath) {
    const std::string file = resolve(name, rawPath);
    const float volume = CBaseFunc::ston(SysFunc::LoadStringData(stored::kEffectVolume)) / kFullVolume;
    _effectPath.push_back(file);
    // It starts at its volume, or a muted effect would be heard for an instant.
    if (!file.empty()) _audioIDMap[file] = Audio::shared().play(file, false, volume);
    SetEffectsVolume(volume);
}

void musicUtils::SetVolume(std::string_view name, float volume) {
    if (isBackgroundMusic(name)) {
        Audio::shared().setVolume(_nBackgroundMusicID, volume);
    } else {
        SetEffectsVolume(volume);
    }
}

void musicUtils::SetEffectsVolume(float volume) {
    for (const auto& [file, id] : _audioIDMap) Audio::shared().setVolume(id, volume);
}

void musicUtils::stopMusic(std::string_view name) {
    if (isBackgroundMusic(name)) {
        Audio::shared().stop(_nBackgroundMusicID);
    } else if (const auto played = _audioIDMap.find(resolve(name, false)); played != _audioIDMap.end()) {
        Audio::shared().stop(played->second);
    }
}

void musicUtils::unloadAllEffect() {
    if (_effectPath.empty()) return;
    Audio::shared().uncacheAll();
    _effectPath.clear();
    _audioIDMap.clear();
}
