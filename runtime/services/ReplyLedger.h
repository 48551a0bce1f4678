#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "runtime/net/CommandWord.h"

/// What the login server owes the client on the current connection, and which request the message in hand answers.
///
/// The server answers the requests of one connection one after the other, each with one reply, or a list with a reply
/// for each row and then an end. No reply names its request. What holds is the count: for each kind of reply, the
/// requests that wait for one, oldest first. A message answers the oldest request of its kind, and an end or a single
/// reply settles it. A request that its asker has given up on stays counted, so that its answer is known as late when
/// it comes, and is not taken for a later request's.
///
/// A request that stays owed for much longer than a living connection takes to answer means that the connection is
/// dead, even when it still takes what is written to it.
class ReplyLedger {
public:
    /// A request that waits for its answer. Tickets are never reused; 0 is none.
    using Ticket = std::uint32_t;
    /// Stands for a request that went nowhere: no answer is ever taken for it.
    static constexpr Ticket kNowhere = 0xFFFFFFFF;

    static ReplyLedger& shared();

    /// A connection has opened or closed: nothing is owed on it.
    void opened();
    void closed();
    /// Forgets what is owed, and keeps counting on the same connection.
    void clear();

    /// Counts a request that has just been written, when the protocol answers it.
    void sent(CommandWord main, CommandWord sub);
    /// The ticket of the last request written, 0 when it is not answered or went nowhere.
    Ticket lastSent() const { return m_iLastSent; }

    /// A message has come from the server. Until the next one, `answering` is the request that it answers, 0 for none.
    void received(CommandWord main, CommandWord sub);
    Ticket answering() const { return m_iAnswering; }

    /// Whether the request has had neither its answer nor the end of its connection.
    bool isOwed(Ticket ticket) const;

    /// How long the oldest request still owed has waited, in milliseconds.
    std::optional<std::uint32_t> longestWait() const;

private:
    struct Owed {
        Ticket ticket;
        std::uint32_t sentTick;
    };

    bool m_bOpen = false;
    Ticket m_iLastTicket = 0;
    Ticket m_iLastSent = 0;
    Ticket m_iAnswering = 0;
    /// By kind of reply.
    std::vector<std::deque<Owed>> m_vOwed;
};
