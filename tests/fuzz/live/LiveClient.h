#pragma once

#include <optional>

#include "app/HallApplication.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/base/Clock.h"
#include "engine/window/Offscreen.h"
#include "runtime/platform/MemoryJava.h"
#include "tests/fuzz/script/Script.h"

namespace fuzz {

/// The whole client without its sockets: messages go straight to the network manager.
class LiveClient {
public:
    LiveClient();

    /// Goes as far as the lobby, which then waits for the answer to its login. This can be done only once.
    void launch();

    /// Starts a new session as `kOwnUserId` at a table, which then waits for the answer to its logon. An empty scene
    /// stands in for the lobby.
    void openTable(int kind);
    void closeTable();

    /// Takes the steps, and lets what they started run its course.
    void play(const Script& script, bool drawn);

private:
    static constexpr std::uint32_t kFirstTick = 1'000'000;

    void take(const Step& step);
    void touch(const Step& step);
    void wait(std::uint32_t milliseconds);
    void runFrame(float seconds = engine::kFrameSeconds);

    engine::VirtualClock m_clock{kFirstTick};
    std::optional<MemoryJava> m_java;
    engine::RecordingAudioDevice m_audio;
    HallApplication m_application;
    engine::Offscreen m_screen{320, 180};
};

}  // namespace fuzz
