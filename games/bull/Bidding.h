#pragma once

#include <vector>

#include "games/bull/TableParts.h"

namespace DouNiu {

/// The bids for the bank, and the showing of who got it. The one highest bidder is marked at once. Among equals a light
/// goes round until the betting begins, as though lots were still being drawn.
class Bidding {
public:
    explicit Bidding(TableParts& table) : m_table(table) {}

    void onBid(const CMD_S_RobBank_OX& bid);
    void onBanker(const CMD_S_Banker_OX& banker);
    /// Stops the light, on the banker.
    void settle();
    void callOff();

private:
    void startLight();
    void moveLight();
    void ProcessQiangZhuangMsg();
    void crownBanker(const char* sound);
    int bankerLocation() const { return m_table.ui.ChairToLocation(m_table.round.m_cbBankerChair); }

    TableParts& m_table;
    std::uint32_t m_dwRobMax = 0;
    std::vector<int> m_vRobSeats;  ///< the locations that bid `m_dwRobMax`
    std::size_t m_iLit = 0;
};

}  // namespace DouNiu
