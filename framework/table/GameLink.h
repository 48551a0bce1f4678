#pragma once

// What every table says to its game server. Without a lobby object none of it does anything.

#include <string_view>

#include "runtime/session/IGame.h"
#include "runtime/session/ILobby.h"

namespace game_link {

/// Closes the login connection and has `table` hear the game connection.
void attach(IGame& table);
/// Closes the game connection and has nobody hear it.
void detach();

/// Whether the connection is open. The table has heard of an attempt by then, but not that no server is listed.
bool connect(int kind);
void disconnect();

void send(CommandWord main, CommandWord sub, std::string_view payload = {});
void send(CommandWord main, CommandWord sub, const WireRecord auto& record) {
    send(main, sub, encodeRecord(record));
}
/// How many messages have been sent since the start, so that a caller can tell whether something it called sent one.
unsigned sentCount();

void sendLogon();
void sendSitDown();
/// Asks for the state of the table.
void sendFrameRequest();
void sendReady();
void sendLeave();
/// Asks for a seat at another table, and then for that table's state.
void changeTable();

}  // namespace game_link
