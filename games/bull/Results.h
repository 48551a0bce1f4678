#pragma once

#include <vector>

#include "games/bull/TableParts.h"

namespace DouNiu {

/// The opened hands and the end of a round, after which the table clears itself and gets ready for the next.
class Results {
public:
    explicit Results(TableParts& table) : m_table(table) {}

    void onBullType(const CMD_S_NiuType_OX& bull);
    void onOpenCard(const CMD_S_OpenCard_OX& hand);
    void OnMsgEndGame(const CMD_S_GameEnd_OX& end);

    void ClearUIBeginGame() const;
    void forgetOpenedSeats() { m_vOpenedSeats.clear(); }

private:
    void showOwnResult(bool won, std::int32_t score) const;
    void showSeatResult(const tagUserInfoHead& player, const CMD_S_GameEnd_OX& end) const;
    void PlayPlayerWin(int location) const;
    bool isBroke() const;
    void finishRound();
    void getReady() const;

    TableParts& m_table;
    std::vector<int> m_vOpenedSeats;  ///< by location
};

}  // namespace DouNiu
