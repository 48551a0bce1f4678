/*
 * Handles the messages of a running round. The methods work on the TableParts that uiDouNiu owns,
 * and pass bids and the banker on to m_bidding.
 */
#pragma once

#include "games/bull/Bidding.h"
#include "games/bull/TableParts.h"

namespace DouNiu {

/// A round from its start to the fifth card, and the two snapshots that rebuild one.
class RoundFlow {
public:
    explicit RoundFlow(TableParts& table) : m_table(table) {}

    void onRoomInfo(const CMD_S_RoomInfo_OX& room);
    void start();
    void onDeal(const CMD_S_SendCard_OX& deal);
    void onPower(const CMD_S_Power_OX& power);
    void onBid(const CMD_S_RobBank_OX& bid) { m_bidding.onBid(bid); }
    void onBanker(const CMD_S_Banker_OX& banker) { m_bidding.onBanker(banker); }
    void onBet(const CMD_S_Bet_OX& bet);
    void onFifthCard(const CMD_S_SendFifth_OX& fifth);
    void onClock(const CMD_S_Clock_OX& clock);
    void onClearTags(const CMD_S_ClearTags_OX& seat);

    void OnMsgWatch(const CMD_S_Watch_OX& snapshot);
    void reLinkFunc(const CMD_S_ReLink_OX& snapshot);

    // Calls off the bidding alone; the table's follow-ups are called off by start() and restore().
    void callOff() { m_bidding.callOff(); }

private:
    void offerStep(std::uint32_t step);
    void UpdatePower(const CMD_S_Power_OX& power);
    void setBaseScore(std::int32_t baseScore);
    void restore(const CMD_S_Watch_OX& snapshot, std::uint32_t leastBid, std::size_t cardsPerSeat);
    bool isOwn(int chair) const { return chair == m_table.ui.players().ownChair(); }

    TableParts& m_table;
    // Built from m_table, so it has to be declared after it: members are initialised in the order
    // of declaration.
    Bidding m_bidding{m_table};
};

}  // namespace DouNiu
