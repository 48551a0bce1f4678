#pragma once

#include <cstdint>
#include <vector>

#include "framework/table/Seats.h"

namespace DouNiu {

/// The money on the cloth: each bet's chip flies out from its seat, all of them fall into the middle at the end, and
/// coins stream from there to the winners.
class Coins {
public:
    Coins(const engine::Node& table, const Seats& seats);

    void playXiazhuCoinsAction(std::uint32_t bet, int location) const;
    void playEndCoinAction(int location) const;
    /// The heap in the middle, which melts away.
    void PlayCoinless() const;
    void streamTo(int location) const;

    void takeBackChips() const;
    void clearAll() const;

private:
    engine::Node& chipOf(int location) const;
    engine::Vec2 heapPlace() const;

    const engine::Node& m_table;
    const Seats& m_seats;
    std::vector<engine::Node*> m_vCoins;  ///< so many for each seat
};

}  // namespace DouNiu
