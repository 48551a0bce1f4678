#include "lobby/shell/AwaitedReply.h"

#include <utility>

void AwaitedReply::asked(int seconds, std::function<void()> gaveUp) {
    // A request that went nowhere, as the connection was down, is awaited all the same, and given up in time.
    m_iTicket = ReplyLedger::shared().lastSent();
    if (m_iTicket == 0) m_iTicket = ReplyLedger::kNowhere;
    m_context.startTimeOut(m_kind, seconds, [this, gaveUp = std::move(gaveUp)] {
        // The timer may go with what `gaveUp` does, so only a copy is used.
        const std::function<void()> tell = gaveUp;
        m_iTicket = 0;
        if (tell) tell();
    });
}

void AwaitedReply::forget() {
    m_iTicket = 0;
    m_context.cancelTimeOut(m_kind);
}

bool AwaitedReply::take() {
    if (!isInHand()) return false;
    forget();
    return true;
}
