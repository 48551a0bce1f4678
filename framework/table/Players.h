#pragma once

#include <cstdint>
#include <map>

#include "runtime/session/GameRecords.h"

/// A place on the screen. The own seat is at the bottom; the next chair has location 2, and so on round the table.
inline constexpr int kOwnLocation = 1;
/// The location of a chair that the table does not have, and of every chair while the own one is unknown.
inline constexpr int kNowhere = -1;

/// Who is at the table, and where on the screen each of the server's chairs is. Any number may be passed as a chair or
/// a location. A look-up that finds nobody gives null.
///
/// This is the gate through which a chair from the server, the own one too, becomes a place: a number at or above the
/// count of seats is no chair of this table. While the own chair is none, no chair has a place.
class Players {
public:
    using Map = std::map<std::uint32_t, tagUserInfoHead>;

    explicit Players(int seats) : m_iSeats(seats) {}

    static std::uint32_t ownUserId();
    /// As the server last gave it, which may be no chair of this table, or of any.
    static int givenOwnChair();
    /// Or kNowhere while the own chair is none of this table's.
    int ownChair() const { return isSeat(givenOwnChair()) ? givenOwnChair() : kNowhere; }

    int seats() const { return m_iSeats; }
    bool isSeat(int chairOrLocation) const { return chairOrLocation >= 0 && chairOrLocation < m_iSeats; }
    int ChairToLocation(int chair) const { return turn(chair, kOwnLocation - ownChair()); }
    int LocationToChair(int location) const { return turn(location, ownChair() - kOwnLocation); }
    /// Of a user who may be unknown.
    int locationOf(std::uint32_t userId) const;

    tagUserInfoHead* byUserId(std::uint32_t userId);
    const tagUserInfoHead* byUserId(std::uint32_t userId) const;
    /// Nobody sits on a chair that the table does not have.
    const tagUserInfoHead* byChair(int chair) const;
    const tagUserInfoHead* byLocation(int location) const { return byChair(LocationToChair(location)); }
    const tagUserInfoHead* own() const { return byUserId(ownUserId()); }
    const Map& all() const { return m_mapPlayers; }

    void put(const tagUserInfoHead& user) { m_mapPlayers[user.userId] = user; }
    void remove(std::uint32_t userId) { m_mapPlayers.erase(userId); }
    void clear() { m_mapPlayers.clear(); }
    void setAllSeated();

private:
    int turn(int place, int steps) const;

    int m_iSeats;
    Map m_mapPlayers;
};
