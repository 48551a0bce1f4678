#include "lobby/shell/CheckedText.h"

#include <algorithm>
#include <utility>

namespace {

/// How long a tap waits for the check of its text.
constexpr int kTapWaitSeconds = 5;

}  // namespace

void CheckedText::asked() {
    m_state = State::kOnItsWay;
    m_strAsked = text();
    m_iTicket = m_checks.send(m_kind, *this);
    m_checks.forgetTap(*this);
}

void CheckedText::forget() {
    m_state = State::kUnchecked;
    m_strAsked.clear();
    m_iTicket = 0;
    m_checks.forgetTap(*this);
}

void CheckedText::lost() {
    if (m_state == State::kOnItsWay) forget();
}

void CheckedText::whenChecked(std::function<void()> tap) {
    if (m_state != State::kOnItsWay) return tap();
    m_checks.wait(*this, std::move(tap));
}

void CheckedText::settle(bool accepted, std::string asAnswered) {
    m_state = accepted ? State::kAccepted : State::kRefused;
    m_strAccepted = accepted ? std::move(asAnswered) : std::string();
    m_iTicket = 0;
    m_checks.settled(*this, accepted);
}

std::uint32_t TextChecks::send(TextCheckKind kind, CheckedText& text) {
    m_requests[kind].push_back({&text, ++m_iLastTicket, text.askedText()});
    return m_iLastTicket;
}

CheckedText* TextChecks::answer(TextCheckKind kind, std::string_view about) {
    std::deque<Request>& requests = m_requests[kind];
    if (!about.empty()) {
        const auto named = std::ranges::find(requests, about, &Request::asked);
        if (named != requests.end()) requests.erase(requests.begin(), named);
    }
    if (requests.empty()) return nullptr;
    const Request request = requests.front();
    requests.pop_front();
    return request.text->m_iTicket == request.ticket ? request.text : nullptr;
}

void TextChecks::wait(CheckedText& text, std::function<void()> tap) {
    m_pWaiting = &text;
    m_tap = std::move(tap);
    m_context.startTimeOut(OVERTIMER_TEXT_CHECK, kTapWaitSeconds, [this] { timedOut(); });
}

void TextChecks::settled(const CheckedText& text, bool accepted) {
    if (m_pWaiting != &text) return;
    std::function<void()> tap = std::exchange(m_tap, {});
    forgetTap(text);
    if (accepted && text.isShown()) tap();
}

void TextChecks::forgetTap(const CheckedText& text) {
    if (m_pWaiting != &text) return;
    m_pWaiting = nullptr;
    m_tap = {};
    m_context.cancelTimeOut(OVERTIMER_TEXT_CHECK);
}

void TextChecks::timedOut() {
    CheckedText* text = std::exchange(m_pWaiting, nullptr);
    std::function<void()> tap = std::exchange(m_tap, {});
    if (!text) return;
    // A reply that comes after all is matched with this question still, and counts for nothing.
    text->lost();
    if (text->isShown()) tap();
}

void TextChecks::onUpdate() {
    if (m_pWaiting && !m_pWaiting->isShown()) forgetTap(*m_pWaiting);
}

void TextChecks::lose() {
    for (auto& [kind, requests] : m_requests) {
        for (const Request& request : requests) {
            if (request.text->m_iTicket == request.ticket) request.text->lost();
        }
        requests.clear();
    }
    if (m_pWaiting) forgetTap(*m_pWaiting);
}
