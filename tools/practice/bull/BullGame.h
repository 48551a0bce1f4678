#pragma once

#include "tools/practice/bull/Announcer.h"
#include "tools/practice/core/Schedule.h"
#include "tools/practice/room/Game.h"

namespace practice {

/// What a test has decided for the bull tables. Seats are counted from the player's, in the order of the chairs.
struct BullRigging {
    /// The step that the next table is in when the player sits down to watch; kNoStep for a table that waits.
    std::optional<DouNiu::Step> arrival;
    /// The bids of seats 1 to 4 in the next round.
    std::optional<std::array<int, DouNiu::kSeats - 1>> botBids;
    /// The seat that the next draw falls on, if it is among the highest bidders.
    std::optional<int> draw;
    /// The next deal, from seat 0 on; the seats after those get what is left of the deck.
    std::vector<DouNiu::Hand> hands;
};

/// Runs the rounds of the bull game: the steps, their clocks and the bots' decisions.
class BullGame final : public Game {
public:
    static GameType of(BullRigging& rigging);

    BullGame(Table& table, BullRigging& rigging);

    void onPlayerSeated() override;
    void describe() override;
    void start() override;
    void onMessage(std::uint16_t sub, Payload payload) override;
    void onPlayerFled() override;
    void onChairBack(int chair) override { m_announcer.backOnline(chair); }

    const bull::Round& round() const { return m_round; }

private:
    void deal();
    void begin(DouNiu::Step step);
    void awaitDecisions();
    void closeStep();
    void hurryUntil(DouNiu::Step step);
    void chooseBanker();
    void finish();

    void decide(int chair, std::uint32_t multiple);
    void decideFor(int chair);
    std::uint32_t botsMultiple(int chair);

    int player() const;
    int chairOfSeat(int seat) const;
    int fee() const;

    Table& m_table;
    Timer& m_nextStep;
    BullRigging& m_nextRigging;
    BullRigging m_rigging;
    bull::Round m_round;
    bull::Announcer m_announcer{m_table, m_round};
    int m_iStepMsLeft = 0;
};

}  // namespace practice
