#pragma once

#include <optional>

#include "tools/practice/room/Table.h"

namespace practice {

/// The stakes of the private table with that number, or nothing when there is none or the password is wrong.
using PrivateTables = std::function<std::optional<Stakes>(std::uint16_t table, std::string_view password)>;

/// One user's dealings with one room. The table outlasts a lost connection while a hand runs: the
/// hand stands still until the player is back or the wait is given up, which counts as leaving.
class Visit {
public:
    Visit(const House& house, std::uint32_t userId, const PrivateTables& privateTables)
        : m_house(house), m_dwUserId(userId), m_privateTables(privateTables) {}

    void logOn(Peer& peer);
    void onMessage(std::uint16_t main, std::uint16_t sub, Payload payload);
    void onClosed(const Peer& peer);

    /// The administrator removes the player, without a penalty.
    void remove();

    Line& line() { return m_line; }
    /// Null while the player has no seat.
    Table* table() { return m_table ? &*m_table : nullptr; }

private:
    void onUserMessage(GameUserSub sub, Payload payload);
    void onFrameMessage(GameFrameSub sub);
    void sitDown(std::uint16_t number, Stakes stakes);
    void sitDownInPrivate(Payload payload);
    void standUp();
    void introduceSelf();
    tagUserInfoHead userRecord() const;

    const House& m_house;
    std::uint32_t m_dwUserId;
    const PrivateTables& m_privateTables;
    Line m_line;
    std::optional<Table> m_table;
    Timer m_absence{m_house.server.schedule()};
};

}  // namespace practice
