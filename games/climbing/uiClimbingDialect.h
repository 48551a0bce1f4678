/*
 * Turns a game's message numbers into calls on the table, and the table's requests into records to
 * send. Incoming payloads are read as fixed records, unpacked into chairs, cards and flags, and
 * handed on. Both directions share the template parameters, so the record sizes follow the game. A
 * number that is not listed here is dropped, so a game has to handle its own messages in its
 * override.
 */
#pragma once

#include "games/climbing/Messages.h"
#include "games/climbing/uiClimbingTable.h"

namespace climbing {

/// The climbing table with the messages that differ between the games only in their numbers and sizes. `Sub` is a
/// game's enum of subs.
template <class Sub, int Seats, std::size_t HandSize, class TrustRecord>
class uiClimbingDialect : public uiClimbingTable {
protected:
    using uiClimbingTable::uiClimbingTable;

    /// An override handles the game's own messages and passes the rest on to this one.
    void onGameMessage(std::uint16_t sub, Payload payload) override {
        using Self = uiClimbingDialect;
        // The labels convert to the integer `sub` implicitly, so `Sub` has to be an unscoped enum.
        switch (sub) {
            case Sub::SUB_NEW_TRICK: return onNewTrick();
            case Sub::SUB_OUT_CARD: return deliver(payload, &Self::onMsgOutCard);
            case Sub::SUB_ROAR: return deliver(payload, &Self::onMsgRoar);
            case Sub::SUB_TRUST: return deliver(payload, &Self::onMsgTrust);
            case Sub::SUB_VOICE: return deliver(payload, &Self::onMsgAlert);
            case Sub::SUB_SHOW_HAND: return deliver(payload, &Self::onMsgShowHand);
            case Sub::SUB_CLEAR_TAGS: return deliver(payload, &Self::onMsgClearTags);
            case Sub::SUB_TASK_REWARD: return deliver(payload, &Self::onMsgTask);
            case Sub::SUB_SPECIAL_REWARD: return deliver(payload, &Self::onMsgPrize);
            default: return;
        }
    }

    /// Reads the record that `handler` takes. One that is refused reaches nobody.
    template <class Self, class Record>
    void deliver(Payload payload, void (Self::*handler)(const Record&)) {
        // `Self` is deduced from the handler, so a game can pass a method of its own class. The
        // cast is unchecked: this object must really be a `Self`.
        if (const auto record = payload.read<Record>()) (static_cast<Self*>(this)->*handler)(*record);
    }

    template <class EndRecord>
    void endHand(const EndRecord& record) {
        OnMsgEndGame(tagEndInfo::of(record), ChairResult::allOf(record));
    }

    void SetTrust(bool on) final {
        // The chair comes from the player's record, and without one chair 0 is sent. `TrustRecord`
        // must accept a `ChairFlag` as its initialiser and offer `chair` and `on`, which
        // `onMsgTrust` reads.
        const tagUserInfoHead* own = players().own();
        send(Sub::SUB_TRUST, TrustRecord{flagOf(own ? own->chair : 0, on)});
    }

private:
    using Play = OutCard<Seats, HandSize>;
    using Flag = ChairFlag<Seats>;

    // The chair travels as one byte, so it must lie within 0..255.
    static Flag flagOf(int chair, bool on) { return {static_cast<std::uint8_t>(chair), on}; }
    void send(Sub sub, const WireRecord auto& record) { ask(GameMain::kGame, sub, record); }

    void sendRoar(bool yes) final { send(Sub::SUB_ROAR, flagOf(Players::givenOwnChair(), yes)); }
    void sendPlay(const Cards& cards, int type) final {
        send(Sub::SUB_OUT_CARD, Play::of(Players::givenOwnChair(), cards, type));
    }

    void onMsgOutCard(const Play& play) { onOutCard(play.chair, play.cards(), play.type); }
    void onMsgRoar(const Flag& roar) { onRoar(roar.chair, roar.on != 0); }
    void onMsgTrust(const TrustRecord& trust) {
        // While the own user id is 0 the message is dropped, and `onTrust` does not run.
        if (Players::ownUserId() != 0) onTrust(trust.chair, trust.on != 0);
    }
    void onMsgAlert(const Alert<Seats>& alert) { m_effects.announceAlert(alert.kind, alert.chair); }
    void onMsgShowHand(const ShowHand<Seats, HandSize>& shown) { showHand(shown.chair, shown.cards.get()); }
    void onMsgClearTags(const Flag& tags) { clearSeatTags(tags.chair); }
    void onMsgTask(const TaskReward& reward) { m_notices.showTask(reward); }
    void onMsgPrize(const SpecialReward<Seats>& prize) {
        // Only prizes are filtered: a silent one shows nothing, while a task reward goes to the
        // notices as it comes.
        if (!prize.isSilent()) m_notices.showPrize(prize.chair, prize.amount);
    }
};

}  // namespace climbing
