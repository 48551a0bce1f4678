/*
 * Turns the events of a four-seat hand into table messages. It reads the hand as it stands after
 * each event, so an event has to be reported only once the hand has changed. A deal and a return
 * to the table share the helpers for cards and counts but mark the cards differently, as a new
 * hand or the same one. The TS class reuses everything except the end of the hand, where it widens
 * the common record. Both classes are hidden in the unnamed namespace and are made through the two
 * factories.
 */
#include "games/ts/Messages.h"
#include "tools/practice/climbing/BasicDialect.h"

namespace practice {
namespace {

using namespace climbing::four;

class FourSeatDialect : public BasicDialect<Sub, kSeats, kHandSize, CMD_Trust> {
public:
    using BasicDialect::BasicDialect;

    void settings() override {
        m_table.send(SUB_TABLE_CONFIG,
                     CMD_S_TableConfig{.baseScore = m_table.stakes().baseScore, .leavePenalty = kLeavePenalty});
    }

    void dealt() override {
        m_table.send(SUB_SEND_CARD, CMD_S_SendCard{CMD_S_SendCard::kNewHand, playersCards()});
        cardCounts();
    }

    void snapshot(int seconds, bool playerTrusted) override {
        // The hand knows more than the table may. A banker who did not roar is not named as
        // roarer, and a partner is left out until the called card has been played, or the message
        // would give the secret away.
        CMD_CS_msgReLink record{.ownChair = byte(m_table.playerChair()),
                                .calledCard = Cards{m_hand.calledCard},
                                .roarer = m_hand.roared ? m_hand.banker : std::nullopt,
                                .partner = m_hand.partnerRevealed ? m_hand.partner : std::nullopt,
                                .lastScores = m_lastScores};
        fillSnapshot(record, seconds, playerTrusted);
        fill(record.declinedRoar, &Seat::declinedRoar);
        m_table.send(SUB_RELINK, record);
        m_table.send(SUB_SEND_CARD, CMD_S_SendCard{CMD_S_SendCard::kSameHand, playersCards()});
        cardCounts();
    }

    void turn(int seconds) override { m_table.send(SUB_POWER, CMD_S_Power_QX{m_hand.turn, seconds, m_hand.phase}); }
    void clockRestarted(int) override {}  // the client restarts it unasked

    void bankerChosen() override {
        // A record that is no call still clears the marks of the roar phase.
        constexpr std::uint8_t kNoCall = 1;
        // After a roar `calledCard` is still 0, because `Hand::chooseBanker` calls a partner only
        // when nobody roared.
        m_table.send(SUB_CALL_CARD, CMD_S_CallCard{m_hand.roared ? kNoCall : CMD_S_CallCard::kCall, m_hand.banker,
                                                   Cards{m_hand.calledCard}});
    }

    // Needs a partner. `Hand::play` sets `partnerRevealed` only for the partner's own chair, so
    // the value is there once that flag is set.
    void partnerRevealed() override { m_table.send(SUB_REVEAL, CMD_S_Reveal{.chair = byte(*m_hand.partner)}); }

    // Shares its message number with the full finishing order. Only this chair's entry is written,
    // and `takeOver` is set nowhere else.
    void allyTakesOver(int chair) override {
        CMD_S_OutOrder record{.takeOver = true};
        record.order[chair] = byte(m_hand.seats[chair].place);
        m_table.send(SUB_OUT_ORDER, record);
    }

    void finishingOrder() override {
        CMD_S_OutOrder record;
        fill(record.order, &Seat::place);
        m_table.send(SUB_OUT_ORDER, record);
    }

    // The hand has already closed the trick, so the captured points are the new totals and the
    // trick points go out as 0.
    void trickClosed() override {
        m_table.send(SUB_NEW_TRICK, CMD_S_NewTrick{});
        sendNumbers(SUB_CAPTURED_POINTS, &Seat::points);
        trickPoints();
    }

    void ended(const Outcome& outcome) override { m_table.send(SUB_END_GAME, endRecord(outcome)); }

protected:
    CMD_S_EndGame_QX endRecord(const Outcome& outcome) {
        const EndKind played = m_hand.roared ? EndKind::kRoar : EndKind::kPartners;
        CMD_S_EndGame_QX record{.kind = outcome.fled ? EndKind::kRanAway : played,
                                .bound = outcome.bound,
                                .cleared = outcome.cleared,
                                .shutOut = outcome.bound && outcome.cleared};
        fillEnd(record, outcome);
        // Without bonuses, and after a flight, `specials` is empty and these fields keep their
        // defaults.
        for (int chair = 0; chair < std::ssize(outcome.specials); ++chair) {
            record.sevens[chair] = byte(outcome.specials[chair].sevens);
            record.eights[chair] = byte(outcome.specials[chair].eights);
            if (outcome.specials[chair].kingBomb) record.kingBombHolder = chair;
        }
        return record;
    }

private:
    void cardCounts() override {
        sendNumbers(SUB_CARD_COUNT, [](const Seat& seat) { return seat.cards.size(); });
    }

    // In the four-seat variants a hand with a roar ends when the first player goes out, and that
    // player's side wins whatever the points are.
    void trickPoints() override {
        if (!m_hand.roared) m_table.send(SUB_ROUND_POINTS, CMD_S_RoundPoints{m_hand.trickPoints});
    }

    void sendNumbers(Sub sub, auto ofSeat) {
        CMD_S_ChairNumbers record;
        fill(record.numbers, ofSeat);
        m_table.send(sub, record);
    }
};

class TSDialect final : public FourSeatDialect {
public:
    using FourSeatDialect::FourSeatDialect;

    void ended(const Outcome& outcome) override {
        QXDaGun4TS::CMD_S_EndGame_QX record{endRecord(outcome)};
        std::ranges::transform(outcome.specials, record.fiveTenKs.begin(), &Specials::fiveTenKs);
        m_table.send(SUB_END_GAME, record);
    }
};

}  // namespace

std::unique_ptr<Dialect> makeFourSeatDialect(Table& table, const Hand& hand) {
    return std::make_unique<FourSeatDialect>(table, hand);
}

std::unique_ptr<Dialect> makeTSDialect(Table& table, const Hand& hand) {
    return std::make_unique<TSDialect>(table, hand);
}

}  // namespace practice
