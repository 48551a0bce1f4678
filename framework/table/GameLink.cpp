/*
 * Wraps the lobby object for the tables, checking for its absence in each call that reaches it.
 * The named requests go through `send`, which also keeps the count behind `sentCount`.
 */
#include "framework/table/GameLink.h"

#include "framework/table/Players.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/services/WireText.h"

namespace game_link {

void attach(IGame& table) {
    if (!g_lpLobby) return;
    g_lpLobby->DisconnectLoginServer();
    g_lpLobby->SetGame(&table);
}

// Disconnects while the table is still registered, and only then takes it out of the lobby.
void detach() {
    disconnect();
    if (g_lpLobby) g_lpLobby->SetGame(nullptr);
}

bool connect(int kind) {
    return g_lpLobby && g_lpLobby->ConnectGameServer(kind);
}

void disconnect() {
    if (g_lpLobby) g_lpLobby->DisconnectGameServer();
}

namespace {

unsigned sent = 0;

}  // namespace

void send(CommandWord main, CommandWord sub, std::string_view payload) {
    // Counted before the lobby is looked for, so the count rises even when there is none and
    // nothing goes out.
    ++sent;
    if (g_lpLobby) g_lpLobby->Send2Game(main, sub, payload);
}

unsigned sentCount() {
    return sent;
}

void sendLogon() {
    const std::string password = passwordMd5Text(SysFunc::LoadStringData(stored::kPasswordMd5));
    send(GameMain::kLogon, GameLogonSub::kLogon,
         CMD_GR_LogonByUserID{.userId = Players::ownUserId(), .password = password});
}

void sendSitDown() {
    send(GameMain::kUser, GameUserSub::kSitDown, CMD_GR_UserSitReq{});
}

void sendFrameRequest() {
    send(GameMain::kFrame, GameFrameSub::kRequest, CMD_GF_Request{});
}

void sendReady() {
    send(GameMain::kFrame, GameFrameSub::kReady);
}

void sendLeave() {
    send(GameMain::kUser, GameUserSub::kLeave);
}

void changeTable() {
    // The seat request goes to the lobby directly, and the state is asked for after it, so that
    // the answer concerns the new table.
    if (g_lpLobby) g_lpLobby->ExchangeSeat();
    sendFrameRequest();
}

}  // namespace game_link
