/*
 * Puts the events of a three-seat hand into this game's messages, reading the hand after each
 * event. Card counts, captured points and trick points all travel in one info record, and its kind
 * tells which of them the message is about. Dealing and restoring share `sendCards`, which follows
 * the cards with the counts. Events that need no message here still have empty overrides, because
 * the interface declares them pure.
 */
#include "games/three/Messages.h"
#include "tools/practice/climbing/BasicDialect.h"

namespace practice {
namespace {

using namespace DaGong3;

class ThreeSeatDialect final : public BasicDialect<Sub, kSeats, kHandSize, CMD_Trust> {
public:
    using BasicDialect::BasicDialect;

    void settings() override { m_table.send(SUB_TABLE_CONFIG, CMD_S_TableConfig{m_table.stakes().baseScore}); }

    void dealt() override {
        m_table.send(SUB_HAND_START, CMD_S_HandStart{});
        sendCards(CMD_S_SendCard::kDeal);
    }

    void snapshot(int seconds, bool playerTrusted) override {
        CMD_CS_msgReLink record{.baseScore = static_cast<std::uint16_t>(m_table.stakes().baseScore)};
        fillSnapshot(record, seconds, playerTrusted);
        m_table.send(SUB_RELINK, record);
        sendCards(CMD_S_SendCard::kRestore);
        // Before the play phase there is no trick whose points could be shown.
        if (m_hand.phase == Phase::kPlay) trickPoints();
    }

    void turn(int seconds) override { m_table.send(SUB_POWER, CMD_S_Power_QX{m_hand.turn, seconds, m_hand.phase}); }

    void clockRestarted(int seconds) override {
        m_table.send(SUB_CLOCK, CMD_S_Clock{true, static_cast<std::uint16_t>(seconds)});
    }

    void bankerChosen() override {
        // When nobody roared, a turn message names the banker. It carries the roar phase although
        // the hand itself has already moved on to play.
        if (!m_hand.roared) {
            m_table.send(SUB_POWER, CMD_S_Power_QX{.chair = m_hand.banker, .phase = Phase::kRoar, .becomesBanker = 1});
        }
        m_table.send(SUB_BOTTOM_CARDS, CMD_S_BottomCards{m_hand.banker, m_hand.bottom});
        // The banker's hand has already grown by the bottom cards, so the counts have to be sent
        // again.
        cardCounts();
    }

    void partnerRevealed() override {}  // the banker has none

    void allyTakesOver(int) override {}  // the client announces that with every finishing order

    void finishingOrder() override {
        CMD_S_OutOrder record;
        fill(record.order, &Seat::place);
        m_table.send(SUB_OUT_ORDER, record);
    }

    // The trick's points already belong to the taker here, so the second message carries 0 and
    // clears them.
    void trickClosed() override {
        m_table.send(SUB_NEW_TRICK);
        sendInfo(CMD_S_Info::kPoints);
        trickPoints();
    }

    void ended(const Outcome& outcome) override {
        CMD_S_EndGame_QX record{outcome.fled ? EndKind::kRanAway : EndKind::kPlayedOut};
        fillEnd(record, outcome);
        m_table.send(SUB_END_GAME, record);
    }

private:
    void cardCounts() override { sendInfo(CMD_S_Info::kCardCounts); }
    void trickPoints() override { sendInfo(CMD_S_Info::kTrickPoints); }

    void sendCards(CMD_S_SendCard::Mode mode) {
        m_table.send(SUB_SEND_CARD, CMD_S_SendCard{mode, byte(m_table.playerChair()), playersCards()});
        cardCounts();
    }

    // Fills every number whatever the kind, so each message gives the full current state.
    void sendInfo(CMD_S_Info::Kind kind) {
        CMD_S_Info record{kind, byte(m_hand.trickPoints)};
        fill(record.cardCounts, [](const Seat& seat) { return seat.cards.size(); });
        fill(record.points, &Seat::points);
        m_table.send(SUB_INFO, record);
    }
};

}  // namespace

std::unique_ptr<Dialect> makeThreeSeatDialect(Table& table, const Hand& hand) {
    return std::make_unique<ThreeSeatDialect>(table, hand);
}

}  // namespace practice
