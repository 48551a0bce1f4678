#pragma once

// What the login server says about private rooms, taken out of its texts. All strings here are UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/session/LoginRecords.h"
#include "runtime/session/PrivateRoomRecords.h"

/// An open room. The short members are named after their keys in the server's text.
struct sRoomList {
    std::string name;
    std::string id;
    std::string a;   ///< the base score's label
    std::string m;   ///< the minimum of beans
    std::string c;   ///< the players in it
    int t = 0;       ///< its table
    bool k = false;  ///< it has a password
};

/// A base score that a new room may have.
struct DizhuOption {
    std::string name;
    int lowest = 0;  ///< the least that the room's minimum may be
    int value = 0;   ///< the minimum that the player has chosen
};

/// The terms on which the server offers its rooms.
struct PrivateTerms {
    /// Reads the server's rule text, and caches its room-rule value. What the text leaves out stays as it was.
    void AnalyzeRule();

    std::vector<DizhuOption> m_vDizhuOptions;
    int m_iMaxPlayers = 0;
};

/// The first server of the private kind.
std::optional<tagGameServer> privateServer();
/// 0 when there is none.
std::uint16_t privateServerId();

std::vector<sRoomList> roomsOf(const CMD_GP_QuerySelfRep& reply);
std::optional<int> tableOf(const CMD_GP_CreateSelfRep& reply);

/// Tells the bull table, through the session cache, where it is to sit down.
void cacheChosenRoom(const sRoomList& room);
