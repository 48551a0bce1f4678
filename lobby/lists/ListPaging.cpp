#include "lobby/lists/ListPaging.h"

#include <utility>

namespace {

/// Far longer than a login server takes for a page, which it answers at once, and shorter than the wait after which
/// the whole connection is taken as dead.
constexpr int kAnswerSeconds = 10;

}  // namespace

ListPaging::ListPaging(LobbyContext& context, OverTimerKind kind, Send send, std::function<void()> gaveUp)
    : m_context(context), m_reply(context, kind), m_send(std::move(send)), m_gaveUp(std::move(gaveUp)) {}

bool ListPaging::ask(int page) {
    if (m_iAwaited) return false;
    m_iAwaited = page;
    m_send(page);
    m_reply.asked(kAnswerSeconds, [this] { giveUp(); });
    return true;
}

void ListPaging::restart() {
    m_iAwaited.reset();
    m_reply.forget();
}

std::optional<int> ListPaging::takeEnd() {
    if (!m_iAwaited || !m_reply.take()) return std::nullopt;
    return std::exchange(m_iAwaited, std::nullopt);
}

// The ledger still counts the request, so that its answer is not taken for the next one's.
void ListPaging::giveUp() {
    m_iAwaited.reset();
    m_context.showFadeOutTip(kNoAnswerText);
    if (m_gaveUp) m_gaveUp();
}
