/*
 * Runs the whole client inside the fuzzer, on a virtual clock and with connections that a script
 * controls. launch starts the application as a player would, while openTable goes straight to a
 * table by feeding the client the lobby's messages, and closeTable undoes it. In between, play
 * turns each step into a message, a touch, a platform callback or a wait. Time moves only in
 * runFrame, which everything else goes through. One of the two openings must come first, as they
 * create the Java side that network steps use.
 */
#include "tests/fuzz/live/LiveClient.h"

#include <algorithm>

#include "app/Scenes.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "framework/scene/GameEntry.h"
#include "framework/scene/SceneFlow.h"
#include "runtime/net/NetManager.h"
#include "runtime/platform/MsgBoxInvoke.h"
#include "runtime/session/Commands.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/session/ILobby.h"
#include "runtime/session/LoginRecords.h"
#include "tests/fuzz/Targets.h"
#include "tests/fuzz/live/Offline.h"
#include "tools/drive/Error.h"
#include "tools/drive/Screen.h"

using namespace engine;

namespace fuzz {
namespace {

constexpr std::uint32_t kCoarseFrameMs = 100;
// Longer waits get longer frames instead of more of them.
constexpr std::uint32_t kMostFramesPerWait = 24;
constexpr std::uint32_t kLaunchMs = 2000;
constexpr std::uint32_t kAftermathMs = 4000;

/// The payload gets a block of its own size, so that the sanitizer sees a read past its end.
void deliver(SocketId socket, CommandWord main, CommandWord sub, std::string_view payload = {}) {
    // Nothing arrives without a connection, so messages that follow a drop are lost until the
    // client has dialled again.
    if (!offline::isConnected()) return;
    const std::vector<char> block(payload.begin(), payload.end());
    NetEngine::NetManager::getInstance()->OnPacket(socket, main.number(), sub.number(),
                                                   Payload({block.data(), block.size()}));
}

bool isAtTable() {
    return isGameScene(CSceneFlow::sharedSceneFlow()->getCurSceneID());
}

void tapAny(std::size_t number, std::string_view text) {
    std::vector<Node*> widgets = drive::shownNodes();
    std::erase_if(widgets, [](Node* node) {
        const auto* widget = dynamic_cast<Widget*>(node);
        return !widget || !widget->isTouchEnabled();
    });
    if (widgets.empty()) return;

    // The remainder lets any number hit a widget: 10 among 4 widgets taps the one at index 2.
    Node& widget = *widgets[number % widgets.size()];
    // Scrolling moves the widget, so its place for the tap is worked out afterwards.
    ScrollView::scrollIntoView(widget);
    Director::shared().touches().tap(widget.toWorld(widget.size().centre()));
    if (auto* box = dynamic_cast<EditBox*>(Director::shared().keyboard().focused())) box->enter(text);
}

}  // namespace

// The engine is given the addresses of members, so this object must stay where it is while the
// engine uses them.
LiveClient::LiveClient() {
    useClock(&m_clock);
    useAudioDevice(&m_audio);
}

void LiveClient::launch() {
    m_java.emplace().setAnswer("GetLoginIP", "login.invalid|1");
    Director::shared().launch(m_application);
    for (std::uint32_t waited = 0; waited < kLaunchMs; waited += kCoarseFrameMs) {
        // Background results are in before each frame, so that a launch does not depend on how
        // fast the other thread was.
        Director::shared().finishBackgroundWork();
        wait(kCoarseFrameMs);
    }
    require(offline::isConnected(), "the lobby dials");
    m_screen.draw();  // loads the fonts once for all inputs
}

void LiveClient::openTable(int kind) {
    // Assigned in place, as the engine still holds the address of this clock. Every table starts
    // at the same tick.
    m_clock = VirtualClock(kFirstTick);
    m_java.emplace();
    GameDataCache::sharedCache()->init();
    registerScenes();
    Director::shared().replaceScene(std::make_unique<Scene>());

    g_lpLobby = ILobby::CreateLobby();
    g_lpLobby->ConnectLoginServer("login.invalid", 1);
    tagGameServer room{.kindId = static_cast<std::uint16_t>(kind), .port = 1};
    room.address = "room.invalid";
    // deliver discards messages while there is no connection, so the login server has to be
    // dialled before this.
    deliver(SOCKET_LOGIN, LoginMain::kLogon, LoginLogonSub::kSuccess,
            encodeRecord(CMD_GP_LogonSuccess_QX{.userId = kOwnUserId, .beans = 20'000}));
    deliver(SOCKET_LOGIN, LoginMain::kServerList, LoginListSub::kServer, encodeRecord(room));

    enterPublicRoom(kind, 0);
    runFrame();
    require(isAtTable() && offline::isConnected(), "the table opens and dials");
}

void LiveClient::closeTable() {
    // The script may have left the table already, and then there is no table scene to pop.
    if (isAtTable()) Director::shared().popScene();
    runFrame();
    ILobby::ReleaseLobby(g_lpLobby);
    m_audio.takePlayed();
}

void LiveClient::play(const Script& script, bool drawn) {
    for (const Step& step : script) {
        take(step);
        // Draws after the middle step and after the last: of five steps, those at index 2 and 4. A
        // script of one step is drawn once.
        if (drawn && (&step == &script[script.size() / 2] || &step == &script.back())) m_screen.draw();
    }
    // Gives whatever the last steps set off time to play out: 4000 ms in 24 frames of about 167
    // ms.
    wait(kAftermathMs);
}

void LiveClient::take(const Step& step) {
    if (Director::shared().hasEnded()) return;
    // The upper half of the range becomes negative, so 65535 is passed on as -1.
    const auto index = static_cast<std::int16_t>(step.second);
    switch (step.kind) {
        case Step::kLoginMessage: return deliver(SOCKET_LOGIN, step.first, step.second, step.data);
        case Step::kGameMessage: return deliver(SOCKET_GAME, step.first, step.second, step.data);
        case Step::kWait: return wait(step.first);
        case Step::kNotify: return MsgBoxInvoke::ButtonClickReturn(step.first, index);
        case Step::kPaid: return MsgBoxInvoke::RechargeResultReturn(QX_NOTIFY_ID_RECHARGE, index, "");
        case Step::kDrop: return offline::dropConnections();
        case Step::kNetwork: return m_java->setNetwork(step.first % 2 == 1);
        case Step::kServe: return offline::serve(step.data);
        default: return touch(step);
    }
}

/// Messages arrive within a frame and touches between two, so the frame under way ends first.
void LiveClient::touch(const Step& step) {
    runFrame();
    const std::string_view data = step.data;
    // Data is a path, a NUL and the text to type. Without a NUL all of it is the path, and the
    // minimum below keeps substr within the data, so that the text is empty.
    const std::string_view path = data.substr(0, data.find('\0'));
    try {
        if (step.kind == Step::kTapAny) tapAny(step.first, path);
        if (step.kind == Step::kTap) drive::tap(path);
        if (step.kind == Step::kType) drive::type(path, data.substr(std::min(path.size() + 1, data.size())));
        if (step.kind == Step::kPick) drive::pick(uiCardList::Cards(data.begin(), data.end()));
    } catch (const drive::Error&) {
        // A changed script often asks for what is not on the screen.
    }
}

void LiveClient::wait(std::uint32_t milliseconds) {
    // 250 ms become three frames of about 83 ms, and 0 ms still runs one frame. The longest wait a
    // step can ask for, 65535 ms, is 24 frames of about 2.7 s.
    const std::uint32_t frames = std::min(1 + milliseconds / kCoarseFrameMs, kMostFramesPerWait);
    const float seconds = static_cast<float>(milliseconds) / 1000;
    for (std::uint32_t frame = 0; frame < frames; ++frame) runFrame(seconds / static_cast<float>(frames));
}

void LiveClient::runFrame(float seconds) {
    // The clock goes first, so that code run by the step already reads the new time.
    m_clock.advance(seconds);
    Director::shared().step(seconds);
}

}  // namespace fuzz
