#pragma once

#include "tools/practice/climbing/Dialect.h"
#include "tools/practice/core/Schedule.h"
#include "tools/practice/room/Game.h"

namespace practice {

/// Runs the hands of any of the climbing games: whose turn it is, for how long, and what the player is told.
class ClimbingGame final : public Game {
public:
    /// A deal of a test's choosing, of any number of cards. Seats are counted from the player's, in order of play.
    struct Deal {
        std::vector<Cards> hands;
        int first = 0;
        Cards bottom;
    };

    static GameType of(const Variant& variant);

    ClimbingGame(Table& table, const Variant& variant);

    void describe() override;
    void start() override;
    void onMessage(std::uint16_t sub, Payload payload) override;
    void onPlayerFled() override;
    void onChairBack(int chair) override { m_pDialect->clearTags(chair); }

    const Hand& hand() const { return m_hand; }
    void rigNextHand(Deal deal) { m_rigged = std::move(deal); }

private:
    Deal shuffledDeal();
    void announceSpecials();

    void giveTurn(int chair);
    void awaitMove(int seconds);
    void moveAutomatically();
    bool tryPlayersMove(const Request& request);
    void setTrust(bool on);

    void roar(int chair, bool yes);
    void beginPlay(int banker, bool byRoar);
    void play(int chair, const Cards& cards, int type);
    void showAllysCards();
    void moveOnFrom(int chair);
    void closeTrick();
    void finish(Outcome outcome);

    int player() const;
    int turnSeconds() const;

    Table& m_table;
    Timer& m_nextStep;
    Variant m_variant;
    Hand m_hand;
    Task m_task;
    std::unique_ptr<Dialect> m_pDialect;
    bool m_bTrusted = false;
    std::optional<Deal> m_rigged;
};

}  // namespace practice
