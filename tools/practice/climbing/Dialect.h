#pragma once

#include "games/climbing/Messages.h"
#include "runtime/util/Payload.h"
#include "tools/practice/climbing/Scoring.h"
#include "tools/practice/climbing/Task.h"

namespace practice {

/// What the player asks for.
struct Request {
    enum Kind { kPlay, kRoar, kTrust };

    Kind kind;
    bool yes = false;
    Cards cards;
};

/// Puts the events of a hand into the messages of one game. It reads the hand as it stands after the event.
class Dialect {
public:
    virtual ~Dialect() = default;

    virtual std::optional<Request> read(std::uint16_t sub, Payload payload) const = 0;

    virtual void settings() = 0;
    virtual void dealt() = 0;
    /// All that a player who has come back needs, but for the turn.
    virtual void snapshot(int seconds, bool playerTrusted) = 0;
    virtual void turn(int seconds) = 0;
    virtual void roar(int chair, bool yes) = 0;
    virtual void bankerChosen() = 0;
    /// The chair's play or pass.
    virtual void played(int chair) = 0;
    virtual void partnerRevealed() = 0;
    virtual void finishingOrder() = 0;
    /// The lead passes from a chair that is out to its ally.
    virtual void allyTakesOver(int chair) = 0;
    virtual void trickClosed() = 0;
    virtual void ended(const Outcome& outcome) = 0;

    virtual void trust(int chair, bool on) = 0;
    /// The player has taken the turn back from trusteeship.
    virtual void clockRestarted(int seconds) = 0;
    virtual void alert(climbing::AlertKind kind, int chair) = 0;
    virtual void showCards(int chair) = 0;
    virtual void clearTags(int chair) = 0;
    virtual void taskSet(const Task& task) = 0;
    virtual void taskMet(const Task& task) = 0;
};

std::unique_ptr<Dialect> makeFourSeatDialect(Table& table, const Hand& hand);
std::unique_ptr<Dialect> makeTSDialect(Table& table, const Hand& hand);
std::unique_ptr<Dialect> makeThreeSeatDialect(Table& table, const Hand& hand);

}  // namespace practice
