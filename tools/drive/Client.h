#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/HallApplication.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/base/Clock.h"
#include "framework/scene/SceneId.h"
#include "runtime/platform/MemoryJava.h"
#include "tools/drive/Options.h"
#include "tools/drive/RealPace.h"
#include "tools/drive/ServerPacer.h"

namespace engine {
class TempFolder;
}

namespace practice {
class PracticeServer;
}

namespace drive {

/// The whole client, headless: on a virtual clock, with the Java side in memory and a sound card that only takes
/// notes. A process has one, once. Screen.h reads and touches what it shows. What cannot be done throws Error.
class Client {
public:
    explicit Client(const Options& options = {});
    ~Client();

    /// Runs the launch callback. Until then the Java side and the writable folder may be prepared.
    void launch();

    void runFrame();
    /// What comes before the director's step in a frame: time passes, and the server and the background work have
    /// their turn.
    void beginFrame(std::chrono::microseconds patience = {});
    /// Runs frames for that long. Time too short for a frame is kept for the next call.
    void wait(std::uint32_t milliseconds);
    /// Runs frames until `condition` holds, and says whether it did in that time.
    bool waitUntil(const std::function<bool()>& condition, std::uint32_t milliseconds);

    /// SCENE_NONE once the application has ended.
    SCENEID scene() const;

    /// Goes from the lobby to the first room of a kind, as soon as the server has listed one.
    void enter(int kind);
    void setBackground(bool background);
    void shot(const std::string& file) const;

    MemoryJava& java() { return *m_java; }
    engine::RecordingAudioDevice& audio() { return m_audio; }
    practice::PracticeServer& practiceServer();

private:
    void advance(std::chrono::microseconds patience);

    Options m_options;
    std::unique_ptr<engine::TempFolder> m_pScratch;
    engine::VirtualClock m_clock;
    std::optional<MemoryJava> m_java;
    engine::RecordingAudioDevice m_audio;
    std::unique_ptr<practice::PracticeServer> m_pPracticeServer;
    ServerPacer m_pacer;
    RealPace m_realPace;
    HallApplication m_application;
    std::uint64_t m_iOwedMilliFrames = 0;
};

}  // namespace drive
