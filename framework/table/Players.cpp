/*
 * Keeps the table's users in a map by user id and turns chairs into screen locations, and back, by
 * one rotation. The own id and chair are read from the session cache at each call, so locations
 * follow a change of chair at once.
 */
#include "framework/table/Players.h"

#include <utility>

#include "runtime/session/GameDataCache.h"

std::uint32_t Players::ownUserId() {
    return GameDataCache::sharedCache()->m_dwUserId;
}

int Players::givenOwnChair() {
    return GameDataCache::sharedCache()->m_iChairId;
}

int Players::turn(int place, int steps) const {
    if (ownChair() == kNowhere || !isSeat(place)) return kNowhere;
    // Adding the seats keeps the sum from going below zero. With 4 seats and own chair 3, steps is
    // 1 - 3 = -2, and chair 0 lands on (0 - 2 + 4) % 4 = 2.
    return (place + steps + m_iSeats) % m_iSeats;
}

int Players::locationOf(std::uint32_t userId) const {
    const tagUserInfoHead* player = byUserId(userId);
    return player ? ChairToLocation(player->chair) : kNowhere;
}

tagUserInfoHead* Players::byUserId(std::uint32_t userId) {
    return const_cast<tagUserInfoHead*>(std::as_const(*this).byUserId(userId));
}

const tagUserInfoHead* Players::byUserId(std::uint32_t userId) const {
    const auto found = m_mapPlayers.find(userId);
    return found == m_mapPlayers.end() ? nullptr : &found->second;
}

const tagUserInfoHead* Players::byChair(int chair) const {
    if (!isSeat(chair)) return nullptr;
    for (const auto& [userId, player] : m_mapPlayers) {
        if (player.chair == chair) return &player;
    }
    return nullptr;
}

void Players::setAllSeated() {
    for (auto& [userId, player] : m_mapPlayers) player.status = UserStatus::kSeated;
}
