#pragma once

#include <list>

#include "tools/practice/bull/BullGame.h"
#include "tools/practice/room/Visit.h"

namespace practice {

/// The game servers: it opens the port of every room, checks logons and keeps the visits.
class GameServers final : public Desk {
public:
    explicit GameServers(PracticeServer& server);

    void setPrivateTables(PrivateTables privateTables) { m_privateTables = std::move(privateTables); }

    /// Sends a speaker line to everybody who is in a room.
    void speak(SpeakerType type, std::string_view text);

    /// For tests: the visit of whoever logged on last, which lasts as long as the server. Throws before anybody has.
    Visit& latestVisit();
    BullRigging& bullRigging() { return m_bullRigging; }

private:
    struct Room {
        House house;
        std::map<std::uint32_t, Visit> visits;  ///< by user id
    };

    void onMessage(Room& room, Peer& peer, std::uint16_t main, std::uint16_t sub, Payload payload);
    void logOn(Room& room, Peer& peer, Payload payload);

    PrivateTables m_privateTables = [](std::uint16_t, std::string_view) { return std::nullopt; };
    BullRigging m_bullRigging;
    std::list<Room> m_rooms;
    Visit* m_pLatest = nullptr;
};

}  // namespace practice
