#pragma once

#include <optional>

#include "framework/scene/SceneId.h"
#include "tests/fuzz/script/Script.h"

namespace fuzz {

/// Turns a journey into seeds for the fuzzers. It hears the servers by itself and is told what the player does.
/// Without a folder in the environment variable HALL_SEEDS it does nothing.
class Recorder {
public:
    Recorder();
    ~Recorder();

    void add(Step step);
    /// The client goes to a table by a way that no step describes, so the lobby's fuzzer could not follow.
    void leaveOutLobby() { m_bLobbyLeftOut = true; }

    /// Writes FOLDER/TARGET/NAME-N for each target that the journey has something for.
    void save(std::string name) const;

private:
    struct Seed {
        std::string_view target;
        Script script;
    };

    void append(const Step& step);
    void addSelection();

    const char* m_pFolder;
    std::optional<std::uint32_t> m_lastTick;
    SCENEID m_scene = SCENE_NONE;
    Script m_lobby;
    bool m_bLobbyLeftOut = false;
    std::vector<Seed> m_vTables;
    std::vector<std::string> m_vSelections;
    std::string m_strLastPlay;
};

}  // namespace fuzz
