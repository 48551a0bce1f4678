#pragma once

#include <string_view>

#include "engine/widgets/Widget.h"
#include "lobby/activities/LotteryFiles.h"
#include "runtime/services/records/ActivityRecords.h"

/// The lottery's eight cards, the player's count of draws, and the course of one draw: the tapped card turns while the
/// server decides, and the prize is shown when both are done.
class LotteryBoard {
public:
    LotteryBoard(engine::Node& page, const LotteryFiles& files);

    /// Takes the counters from a text such as "m:5|n:2|t:7|u:3".
    void setCounters(std::string_view parameters);
    bool hasDrawsLeft() const { return m_iDrawsLeft > 0; }

    /// Ends any draw, lays all cards face down and shows the counters.
    void RefreshLotteryPannel();

    /// From the tap on a card until the board is refreshed.
    bool isDrawing() const { return static_cast<bool>(m_pDraw); }
    bool showsResult() const { return m_prizePanel.isVisible() || m_nothingPanel.isVisible(); }
    /// Begins a draw. Cards count from 1.
    void PlayRotaCard(int card);
    void showResult(const CMD_GP_UserActivityLucky& result);
    void endDraw();

private:
    engine::Widget& card(int number) const;
    void countPrizeStep(float secondsToPrize);

    engine::Node& m_page;
    engine::Node& m_prizePanel;
    engine::Node& m_nothingPanel;
    const LotteryFiles& m_files;

    std::int64_t m_iDrawsLeft = 0;
    int m_iGamesPlayed = 0;
    int m_iGamesPerDraw = 0;

    /// Owns all that a draw has under way, so that removing it calls the draw off.
    engine::NodeRef<> m_pDraw;
    int m_iTappedCard = 1;
    int m_iPrizeSteps = 0;
};
