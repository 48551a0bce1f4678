#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "runtime/util/ConfigFromXml.h"

/// Background music and effects by resource name, with or without the prefix "game.". With `rawPath` the name is the
/// sound file itself.
class musicUtils {
public:
    /// Selects and reads the configuration that maps resource names to files.
    static void setFilePath(std::string_view path);

    /// Takes the place of the music that is playing.
    static void PlayMusic(std::string_view name, bool loop, bool rawPath = false);
    /// Plays once, and brings all effects to the stored effect volume.
    static void PlayEffect(std::string_view name, bool rawPath = false);

    /// For a name of background music, the music's volume; for any other name, that of all effects. From 0 to 1.
    static void SetVolume(std::string_view name, float volume);
    static void SetEffectsVolume(float volume);

    static void stopMusic(std::string_view name);
    /// When any effect was played since the last call, stops all sound, the music too, and frees the decoded files.
    static void unloadAllEffect();

private:
    /// Empty for a name that the configuration lacks.
    static std::string resolve(std::string_view name, bool rawPath);

    static inline std::string m_filePath;
    static inline MusicConfigs m_sounds;
    static inline engine::SoundId _nBackgroundMusicID = engine::kNoSound;
    static inline std::map<std::string, engine::SoundId> _audioIDMap;  ///< The last play of each effect file.
    static inline std::vector<std::string> _effectPath;
};
