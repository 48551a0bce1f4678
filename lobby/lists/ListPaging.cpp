#include "lobby/lists/ListPaging.h"

#include <utility>

namespace {

/// Far longer than a login server takes for a page, which it answers at once.
constexpr int kAnswerSeconds = 10;

}  // namespace

ListPaging::ListPaging(LobbyContext& context, OverTimerKind kind, Send send, std::function<void()> gaveUp)
    : m_context(context), m_kind(kind), m_send(std::move(send)), m_gaveUp(std::move(gaveUp)) {}

bool ListPaging::ask(int page) {
    if (m_iAwaited) return false;
    m_iAwaited = page;
    if (m_way == Way::kFree) send(page);
    return true;
}

void ListPaging::restart() {
    m_iAwaited.reset();
    if (m_way == Way::kAwaited) m_way = Way::kEarlier;
}

std::optional<int> ListPaging::takeEnd() {
    if (m_way == Way::kFree) return std::nullopt;
    const bool awaited = m_way == Way::kAwaited;
    freeTheWay();
    if (!awaited) {
        if (m_iAwaited) send(*m_iAwaited);
        return std::nullopt;
    }
    return std::exchange(m_iAwaited, std::nullopt);
}

void ListPaging::send(int page) {
    m_way = Way::kAwaited;
    m_context.startTimeOut(m_kind, kAnswerSeconds, [this] { giveUp(); });
    m_send(page);
}

void ListPaging::freeTheWay() {
    m_way = Way::kFree;
    m_context.cancelTimeOut(m_kind);
}

// Whatever is on its way is given up. When that was the page awaited the player may ask for it again; when it was an
// earlier one, the page awaited goes now.
void ListPaging::giveUp() {
    const bool awaited = m_way == Way::kAwaited;
    m_way = Way::kFree;
    if (!m_iAwaited) return;
    if (!awaited) return send(*m_iAwaited);
    m_iAwaited.reset();
    if (m_gaveUp) m_gaveUp();
}
