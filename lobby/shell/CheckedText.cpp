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
    // A question that went nowhere, as the connection was down, is never answered; its tap gives up in time.
    m_iTicket = ReplyLedger::shared().lastSent();
    if (m_iTicket == 0) m_iTicket = ReplyLedger::kNowhere;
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

CheckedText* TextChecks::answer() const {
    const ReplyLedger::Ticket answered = ReplyLedger::shared().answering();
    if (answered == 0) return nullptr;
    const auto asked = std::ranges::find(m_vTexts, answered, &CheckedText::m_iTicket);
    return asked == m_vTexts.end() ? nullptr : *asked;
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
    // A reply that comes after all still answers this question in the ledger, and so counts for nothing.
    text->lost();
    if (text->isShown()) tap();
}

void TextChecks::onUpdate() {
    if (m_pWaiting && !m_pWaiting->isShown()) forgetTap(*m_pWaiting);
}

void TextChecks::lose() {
    for (CheckedText* text : m_vTexts) text->lost();
    if (m_pWaiting) forgetTap(*m_pWaiting);
}
