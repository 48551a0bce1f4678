#pragma once

#include <functional>

#include "lobby/shell/LobbyContext.h"
#include "runtime/services/ReplyLedger.h"

/// The one answer of the login server that a page or form waits for, within a time-out of its own.
///
/// It is known by the request that asked for it, as the ledger of the login connection counts them: an answer to an
/// earlier request, or to one that was given up, is not this one. Giving up ends the wait, not the count, so such an
/// answer is still known as late when it comes.
class AwaitedReply {
public:
    AwaitedReply(LobbyContext& context, OverTimerKind kind) : m_context(context), m_kind(kind) {}
    AwaitedReply(const AwaitedReply&) = delete;
    AwaitedReply& operator=(const AwaitedReply&) = delete;

    /// The request has just been sent. Without an answer in time the wait ends, and `gaveUp` runs.
    void asked(int seconds, std::function<void()> gaveUp);
    /// Waits for nothing any more.
    void forget();
    bool isAwaited() const { return m_iTicket != 0; }

    /// Whether the message in hand is, or is a row of, the answer awaited.
    bool isInHand() const { return m_iTicket != 0 && ReplyLedger::shared().answering() == m_iTicket; }
    /// The same, for a message that completes the answer: then the wait ends.
    bool take();

private:
    LobbyContext& m_context;
    OverTimerKind m_kind;
    ReplyLedger::Ticket m_iTicket = 0;
};
