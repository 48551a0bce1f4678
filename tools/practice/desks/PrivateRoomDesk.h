#pragma once

#include "runtime/session/PrivateRoomRecords.h"
#include "tools/practice/room/Table.h"

namespace practice {

/// The private rooms: a dozen that are always there, and the latest that each player has created. Bots take the free
/// chairs of whichever is entered. Only a digest of a room's password is stored.
class PrivateRoomDesk final : public Desk {
public:
    explicit PrivateRoomDesk(PracticeServer& server);

private:
    struct Room {
        std::string_view name;
        std::string_view password;
        int baseScore = 0;
        int minimum = 0;
        int players = 0;
        std::uint32_t owner = 0;
    };

    void list(Peer& peer, const CMD_GP_QuerySelf& request);
    void create(Peer& peer, const CMD_GP_CreateSelf& request);
    void admit(Peer& peer, const CMD_GP_CheckPwdSelf& request);

    void furnish();
    /// Returns the room's table.
    int store(const Room& room);
    /// Nothing when there is no such table, it is full, or the password is wrong.
    std::optional<Stakes> stakesOf(std::int64_t table, std::string_view password) const;
    std::int64_t beansOf(const Peer& peer) const;
};

}  // namespace practice
