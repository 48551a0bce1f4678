// The table's side of the game connection, from dialling to leaving.

#include <utility>

#include "framework/scene/SceneFlow.h"
#include "framework/table/ExitQuestion.h"
#include "framework/table/GameLink.h"
#include "framework/table/uiGameCommon.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/services/WireText.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/util/GetFormatString.h"

namespace {

/// Of the moving text in gb2312, no more than this is read.
constexpr std::size_t kMovingTextBytes = 127;

/// The codes with which a server refuses a user whom it believes to be in another room.
constexpr bool isInAnotherRoom(int code) {
    return code == 1 || code == 4;
}

constexpr char kNotReadyWords[] = "您长时间没有准备，已离开房间。";

void hideTrustPanel(const engine::Node& table) {
    uiRoot::showTheNode(table.find("tuoguanPanel"), uiRoot::SHOW_OFF);
}

}  // namespace

void uiGameCommon::connect() {
    if (!game_link::connect(serverKind())) OnRespConnectGame(kSessionDisconnected, "");
}

void uiGameCommon::redial() {
    hideTrustPanel(*this);
    game_link::disconnect();
    connect();
}

/// The connection is closed as the server would close it, and the table dials again in due time.
void uiGameCommon::hangUp() {
    game_link::disconnect();
    OnRespConnectGame(kSessionDisconnected, "");
}

void uiGameCommon::startOver() {
    m_watch.connected();
    m_followUps.callOff();
    m_bSitDownAsked = false;
    m_bTableAsked = false;
    m_players.clear();
    m_seats.forgetNicknames();
    ResetToReconnect();
}

void uiGameCommon::logOn() {
    game_link::sendLogon();
    m_watch.awaitReply();
}

void uiGameCommon::OnRespConnectGame(int code, const std::string& /*text*/) {
    if (code == kSessionOk) {
        startOver();
        logOn();
    } else if (m_watch.connectionFailed()) {
        hideTrustPanel(*this);
        onConnectionLost();
    }
}

void uiGameCommon::OnRespReConnectGame(int code, const std::string& /*text*/) {
    startOver();
    if (code == kSessionOk) logOn();
}

void uiGameCommon::OnRespStartGame(int code, const std::string& /*text*/) {
    if (isInAnotherRoom(code)) return ShowTextTip(true, "网络异常，请重连最后一次登录的房间或联系客服。");
    if (code != kSessionOk) {
        return ShowTextTip(true, GetFormatString("进入房间失败，错误码(%d)。请尝试重新进房间。", code));
    }

    ShowTextTip(false, "");
    const tagUserInfoHead* own = m_players.own();
    if (!own) return;
    if (own->chair == kNoChair && !m_bSitDownAsked) {
        m_bSitDownAsked = true;
        sitDown();
        startOwnClock(kReadySeconds);
    }
    game_link::sendFrameRequest();
    m_watch.awaitReply();
}

void uiGameCommon::sitDown() {
    game_link::sendSitDown();
}

void uiGameCommon::OnRepSystemMessage(int type, const std::string& /*text*/, int /*length*/) {
    if (CMD_GR_SystemMessage::isRemoval(type)) m_watch.removedByAdministrator();
}

void uiGameCommon::OnRespGame(std::uint16_t sub, Payload payload) {
    onGameMessage(sub, payload);
    m_watch.gameMessageArrived();
}

void uiGameCommon::OnRespFrame(std::uint16_t sub, Payload payload) {
    if (GameFrameSub{sub} == GameFrameSub::kMovingText) {
        ShowMovingText(fromWire(payload.textFrom(kMovingTextOffset).substr(0, kMovingTextBytes)));
    } else if (GameFrameSub{sub} == GameFrameSub::kStatus) {
        if (payload.size() == 0 && m_setup.ignoresEmptyStatus) return;
        m_iGameStatus = payload.read<CMD_GF_GameStatus>()->status;
        if (m_iGameStatus == CMD_GF_GameStatus::kWaitingForReady) onWaitingForReady();
    }
}

void uiGameCommon::ask(CommandWord main, CommandWord sub, std::string_view payload) {
    game_link::send(main, sub, payload);
    m_watch.awaitReply();
}

void uiGameCommon::sendReady() {
    game_link::sendReady();
    m_watch.awaitReply();
}

bool uiGameCommon::askForAnotherTable() {
    if (m_bTableAsked) return false;
    m_bTableAsked = true;
    game_link::changeTable();
    m_watch.awaitReply();
    return true;
}

void uiGameCommon::heardFromServer() {
    // The answer came after all, and the player has another while to get ready.
    if (m_watch.heard()) startOwnClock(kReadySeconds);
}

jishiqi::Callback uiGameCommon::clockCallback() {
    return [this](jishiqi&, jishiqi_type type, const TimerValue& value) {
        if (type != JISHIQI_END) return;
        if (value == TimerValue(kStepClock)) return m_watch.armDeadline();
        if (value != TimerValue(kTurnClock)) return;
        if (hasPlayBegun()) return m_watch.armDeadline();
        readyWaitIsOver();
    };
}

// A player who has asked something is not taken to have gone while the answer may still come: that waits on the
// connection alone.
void uiGameCommon::readyWaitIsOver() {
    if (m_watch.isAwaitingReply()) return m_watch.leaveUnlessAnswered();
    m_watch.armDeadline();
    OnButtonLeave();
    if (m_bLeaving) sayOnParting(m_watch.isBroken() ? NetworkWatch::kGivenUpWords : kNotReadyWords);
}

void uiGameCommon::OnButtonLeave() {
    if (isHandRunning()) {
        showExitQuestion(*this, m_watch.isBroken(), leavePenalty());
    } else {
        leaveRoom(true);
    }
}

void uiGameCommon::leaveRoom(bool tellServer) {
    SysFunc::RemoveData(stored::kEnterRoom);
    if (tellServer) game_link::sendLeave();
    returnToLobby();
}

void uiGameCommon::abandon(const std::string& reason) {
    sayOnParting(reason);
    returnToLobby();
}

void uiGameCommon::leave(const std::string& reason) {
    OnButtonLeave();
    abandon(reason);
}

/// The lobby shows it when it is back.
void uiGameCommon::sayOnParting(const std::string& reason) {
    GameDataCache::sharedCache()->m_strPartingMessage = reason;
}

void uiGameCommon::returnToLobby() {
    if (std::exchange(m_bLeaving, true)) return;
    m_followUps.callOff();
    game_link::detach();
    ISceneFlow::goScene(SCENE_MAIN, SCENE_BASE);
}
