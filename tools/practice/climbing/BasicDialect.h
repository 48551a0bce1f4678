/*
 * Translates between a climbing game and its client: read() turns messages into requests, and the
 * other methods send what has happened. The hand is only read here, so the game must change it
 * before it calls the method that reports the change. Derived classes add the counts and points of
 * each play, and build their snapshots and end records with fillSnapshot() and fillEnd(). The one
 * thing that carries over from hand to hand is the scores, kept in m_lastScores and m_totals.
 */
#pragma once

#include "tools/practice/climbing/Dialect.h"
#include "tools/practice/room/Table.h"

namespace practice {

/// The messages that differ between the games only in their sizes and numbers. `Sub` is the game's enum of subs.
template <class Sub, int Seats, std::size_t HandSize, class TrustRecord>
class BasicDialect : public Dialect {
public:
    BasicDialect(Table& table, const Hand& hand) : m_table(table), m_hand(hand) {}

    // Checks only the form of a message. Whether a move is legal is for the game to decide, and a
    // play without cards comes through as a pass.
    std::optional<Request> read(std::uint16_t sub, Payload payload) const override {
        if (sub == Sub::SUB_OUT_CARD) {
            if (const auto play = payload.read<OutCard>())
                return Request{.kind = Request::kPlay, .cards = play->cards()};
        } else if (sub == Sub::SUB_ROAR || sub == Sub::SUB_TRUST) {
            const auto kind = sub == Sub::SUB_ROAR ? Request::kRoar : Request::kTrust;
            if (const auto flag = payload.read<ChairFlag>()) return Request{.kind = kind, .yes = flag->on != 0};
        }
        return std::nullopt;
    }

    void roar(int chair, bool yes) override { m_table.send(Sub::SUB_ROAR, ChairFlag{byte(chair), yes}); }
    void trust(int chair, bool on) override { m_table.send(Sub::SUB_TRUST, TrustRecord{ChairFlag{byte(chair), on}}); }
    void clearTags(int chair) override { m_table.send(Sub::SUB_CLEAR_TAGS, ChairFlag{byte(chair)}); }

    void played(int chair) override {
        const Cards& cards = m_hand.seats[chair].played;
        // lastType still describes the play to beat when a chair passes, so a pass is sent with
        // type 0. It changes neither card counts nor points, hence the early return.
        m_table.send(Sub::SUB_OUT_CARD, OutCard::of(chair, cards, cards.empty() ? 0 : m_hand.lastType));
        if (cards.empty()) return;
        cardCounts();
        trickPoints();
    }
    void alert(climbing::AlertKind kind, int chair) override {
        m_table.send(Sub::SUB_VOICE, climbing::Alert<Seats>{kind, byte(chair)});
    }
    void showCards(int chair) override {
        m_table.send(Sub::SUB_SHOW_HAND, climbing::ShowHand<Seats, HandSize>{byte(chair), m_hand.seats[chair].cards});
    }
    void taskSet(const Task& task) override {
        m_table.send(Sub::SUB_TASK_REWARD, climbing::TaskReward{byte(task.number), task.prize});
    }
    void taskMet(const Task& task) override {
        // The winner must be set before this is called, since it is read without a check.
        m_table.send(Sub::SUB_SPECIAL_REWARD,
                     climbing::SpecialReward<Seats>{.chair = byte(*task.winner), .amount = task.prize});
    }

protected:
    virtual void cardCounts() = 0;
    virtual void trickPoints() = 0;

    // Keeps the low eight bits only, so the number has to lie between 0 and 255; 256 would become
    // 0.
    static std::uint8_t byte(int number) { return static_cast<std::uint8_t>(number); }
    const Cards& playersCards() const { return m_hand.seats[m_table.playerChair()].cards; }

    /// Fills a record's array from each seat.
    template <class T>
    void fill(std::array<T, Seats>& field, auto ofSeat) const {
        // std::invoke takes a pointer to a member of Seat as well as a function, and T() converts
        // the value to the type of the record.
        for (int chair = 0; chair < Seats; ++chair) field[chair] = T(std::invoke(ofSeat, m_hand.seats[chair]));
    }

    /// What both kinds of snapshot hold. Of the hands it gives away only the player's own.
    void fillSnapshot(auto& record, int seconds, bool playerTrusted) const {
        record.phase = m_hand.phase;
        record.banker = m_hand.banker;
        record.seconds = byte(seconds);
        record.turn = m_hand.turn;
        record.lastPlayer = m_hand.lastPlayer;
        record.lastType = byte(m_hand.lastType);
        record.trickPoints = byte(m_hand.trickPoints);
        record.totals = m_totals;
        record.trusted[m_table.playerChair()] = playerTrusted;
        record.hands[m_table.playerChair()] = playersCards();
        fill(record.passed, &Seat::passed);
        fill(record.played, &Seat::played);
        fill(record.points, &Seat::points);
        for (int chair = 0; chair < Seats; ++chair) {
            record.offline[chair] = m_table.user(chair).status == UserStatus::kOffline;
        }
    }

    /// What all the end records hold.
    void fillEnd(auto& record, const Outcome& outcome) {
        // Call this once for each hand, because it adds the scores to m_totals: results of 30 and
        // then -10 leave 20, and a second call would count a hand twice. Unlike a snapshot, the
        // record gets the cards of every seat.
        record.multiple = outcome.multiple;
        fill(record.hands, &Seat::cards);
        for (int chair = 0; chair < Seats; ++chair) {
            record.won[chair] = outcome.won[chair];
            record.scores[chair].score = m_lastScores[chair] = outcome.scores[chair];
            m_totals[chair] += outcome.scores[chair];
        }
    }

    Table& m_table;
    const Hand& m_hand;
    std::array<std::int32_t, Seats> m_lastScores{};

private:
    using OutCard = climbing::OutCard<Seats, HandSize>;
    using ChairFlag = climbing::ChairFlag<Seats>;

    std::array<std::int32_t, Seats> m_totals{};
};

}  // namespace practice
