/*
 * Builds the engine's surroundings for a client without a window and moves it on frame by frame.
 * The constructor prepares files, clock, sound, Java side and server address, all before launch
 * runs the application. Every wait ends in advance, which lets time pass, gives the server and
 * background work their turn and then steps the director. The server is either a practice server
 * inside this process or one named in the options.
 */
#include "tools/drive/Client.h"

#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"
#include "engine/window/Offscreen.h"
#include "framework/scene/GameEntry.h"
#include "framework/scene/SceneFlow.h"
#include "runtime/session/ILobby.h"
#include "tools/drive/Error.h"
#include "tools/practice/PracticeServer.h"

using engine::Director;

namespace drive {
namespace {

using namespace std::chrono_literals;

// Waits are counted in thousandths of a frame, milliseconds times 60, so that no fraction is lost
// to rounding.
constexpr std::uint64_t kFramesPerSecond = 60;
constexpr std::uint64_t kMilli = 1000;

/// The real time that a frame leaves a silent live server. Waiting for something to appear is mostly waiting for it.
constexpr std::chrono::microseconds kPatienceWhileIdle = 300us;
constexpr std::chrono::microseconds kPatienceWhileExpecting = 4ms;
constexpr std::chrono::microseconds kPatienceAfterLogin = 100ms;

constexpr std::uint32_t kLongestLogin = 10'000;
constexpr char kStoreFile[] = "stored.json";

}  // namespace

Client::Client(const Options& options) : m_options(options), m_clock(options.clock) {
    if (options.dataFolder.empty()) m_pScratch = std::make_unique<engine::TempFolder>();
    engine::Files& files = engine::Files::shared();
    // Must come before writablePath() is used below for the Java store and the practice server's
    // folder.
    files.configure(engine::packageBesideProgram(), m_pScratch ? m_pScratch->path() : options.dataFolder);

    engine::useClock(&m_clock);
    engine::useAudioDevice(&m_audio);
    m_java.emplace(m_pScratch ? "" : files.writablePath() + kStoreFile);
    Director::shared().setScreenSize(options.width, options.height);

    if (!options.server)
        m_pPracticeServer = std::make_unique<practice::PracticeServer>(
            practice::PracticeServer::Options{files.writablePath(), options.seed});
    const auto login =
        options.server ? *options.server : NetEngine::Endpoint{"127.0.0.1", m_pPracticeServer->loginPort()};
    m_java->setAnswer("GetLoginIP", login.host + '|' + std::to_string(login.port));
}

Client::~Client() {
    Director& director = Director::shared();
    director.finishBackgroundWork();
    // end() is followed by one more step to carry it out. startLoop comes between because a client
    // left in the background is not looping.
    director.end();
    director.startLoop();
    director.step();
    m_pPracticeServer.reset();
    // The engine holds bare pointers to these members. They are taken back last, so the shutdown
    // above and the practice server still have a clock.
    engine::useAudioDevice(nullptr);
    engine::useClock(nullptr);
}

void Client::launch() {
    if (!Director::shared().launch(m_application)) throw Error("the launch failed");
}

void Client::runFrame() {
    advance(kPatienceWhileIdle);
}

void Client::advance(std::chrono::microseconds patience) {
    beginFrame(patience);
    Director::shared().step();
}

void Client::beginFrame(std::chrono::microseconds patience) {
    m_clock.advance(1.0 / kFramesPerSecond);
    // A practice server is polled directly and needs no real waiting. Otherwise realTime comes
    // before serverIsLive if both are set.
    if (m_pPracticeServer) {
        m_pPracticeServer->poll();
    } else if (m_options.realTime) {
        m_realPace.holdFrame();
    } else if (m_options.serverIsLive) {
        m_pacer.awaitServer(patience);
    }
    Director::shared().finishBackgroundWork();
}

void Client::wait(std::uint32_t milliseconds) {
    // wait(10) owes 600 and runs no frame; a second wait(10) makes 1200, which runs one frame and
    // keeps 200 for later.
    m_iOwedMilliFrames += milliseconds * kFramesPerSecond;
    for (; m_iOwedMilliFrames >= kMilli; m_iOwedMilliFrames -= kMilli) runFrame();
}

bool Client::waitUntil(const std::function<bool()>& condition, std::uint32_t milliseconds) {
    for (std::uint64_t frame = 0; !condition(); ++frame) {
        // Compares without dividing: 50 ms is 3000, reached at frame 3, so three frames run and
        // the condition is tested a fourth time before giving up. With 0 ms it is tested once.
        if (frame * kMilli >= milliseconds * kFramesPerSecond) return false;
        advance(kPatienceWhileExpecting);
    }
    return true;
}

SCENEID Client::scene() const {
    return CSceneFlow::sharedSceneFlow()->getCurSceneID();
}

void Client::enter(int kind) {
    const SCENEID table = sceneOfGameKind(kind);
    if (table == SCENE_NONE) throw Error(std::to_string(kind), "is not a game kind");
    // Without the loop no frame would change anything, and the wait below would run out with a
    // misleading error.
    if (!Director::shared().isLooping()) throw Error("the application is in the background");
    if (isGameScene(scene())) throw Error("the client is not in the lobby");

    // g_lpLobby may be null, so it is tested before use. Index 0 is the first room of the kind,
    // the same one that is entered below.
    const auto isListed = [&] { return scene() == SCENE_BASE && g_lpLobby && g_lpLobby->GetServerIndexInfo(kind, 0); };
    if (!waitUntil(isListed, kLongestLogin)) throw Error(std::to_string(kind), "has no room in the server list");
    // What a login brings after the room, such as the configuration, would be lost with the lobby's connection.
    if (!m_pPracticeServer && m_options.serverIsLive) {
        // Runs frames until nothing has come from the server for 100 ms of real time. The result
        // is ignored: after the longest login the client goes on anyway.
        waitUntil([this] { return !m_pacer.awaitServer(kPatienceAfterLogin); }, kLongestLogin);
    }

    enterPublicRoom(kind, 0);
    // The new scene shows after a frame, so the check comes after this step.
    runFrame();
    if (scene() != table) throw Error("the table did not open");
}

void Client::setBackground(bool background) {
    background ? Director::shared().enterBackground() : Director::shared().enterForeground();
}

void Client::shot(const std::string& file) const {
    if (!engine::saveScreenshot(file, m_options.width, m_options.height)) throw Error(file, "cannot be written");
}

practice::PracticeServer& Client::practiceServer() {
    if (!m_pPracticeServer) throw Error("the practice server is not running");
    return *m_pPracticeServer;
}

}  // namespace drive
