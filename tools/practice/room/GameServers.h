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

    /// Sends a speaker line to everybody who is in a room, and to whoever enters one in the next half minute: the
    /// speaker is in the lobby, so a lone player would never see a line at a table.
    void speak(SpeakerType type, std::string_view text);

    /// For tests: the visit of whoever logged on last, which lasts as long as the server. Throws before anybody has.
    Visit& latestVisit();
    BullRigging& bullRigging() { return m_bullRigging; }

private:
    struct Room {
        House house;
        std::map<std::uint32_t, Visit> visits;  ///< by user id
    };

    struct SpokenLine {
        SpeakerType type{};
        std::string text;
    };

    void onMessage(Room& room, Peer& peer, std::uint16_t main, std::uint16_t sub, Payload payload);
    void logOn(Room& room, Peer& peer, Payload payload);

    PrivateTables m_privateTables = [](std::uint16_t, std::string_view) { return std::nullopt; };
    BullRigging m_bullRigging;
    std::list<Room> m_rooms;
    Visit* m_pLatest = nullptr;
    std::optional<SpokenLine> m_onAir;
    Timer m_airTime{m_server.schedule()};
};

}  // namespace practice
