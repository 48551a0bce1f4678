#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/EditBox.h"
#include "lobby/shell/LobbyPage.h"
#include "runtime/services/ReplyLedger.h"

class CheckedText;

/// The checks of typed texts that are on their way to the server, and the one tap that waits for one of them. A reply
/// names no request; the ledger of the login connection tells which it answers, so a late reply to a text that was
/// changed, or asked about again, since counts for nothing.
class TextChecks : public LobbyPage {
public:
    using LobbyPage::LobbyPage;

    void addRoutes(ClickRouter& /*router*/) override {}
    /// No reply reaches the lobby while a table is shown, and none to a request of an earlier connection comes: what
    /// was on its way then is asked for again when its editing ends next.
    void onEnter() override { lose(); }
    void onConnected() override { lose(); }
    /// A tap does not outlive its form.
    void onUpdate() override;

    /// The text whose last question the reply in hand answers, or null when it answers a question that no longer
    /// counts.
    CheckedText* answer() const;

private:
    friend class CheckedText;

    void wait(CheckedText& text, std::function<void()> tap);
    void settled(const CheckedText& text, bool accepted);
    void forgetTap(const CheckedText& text);
    void timedOut();
    void lose();

    /// Every form's texts, which live as long as the pages.
    std::vector<CheckedText*> m_vTexts;
    CheckedText* m_pWaiting = nullptr;
    std::function<void()> m_tap;
};

/// The text of a form's box that the server must accept before the form may use it. It is unchecked until it was asked
/// about, on its way until the reply, then accepted or refused; a new question makes it unchecked again until its own
/// reply. A tap on a button that needs the text waits while its check is on its way.
class CheckedText {
public:
    enum class State { kUnchecked, kOnItsWay, kAccepted, kRefused };

    /// The box must live as long as this.
    CheckedText(TextChecks& checks, const engine::EditBox& box) : m_checks(checks), m_box(box) {
        checks.m_vTexts.push_back(this);
    }
    CheckedText(const CheckedText&) = delete;
    CheckedText& operator=(const CheckedText&) = delete;

    std::string text() const { return m_box.text(); }
    State state() const { return m_state; }
    /// Accepted, and the box still holds the text that was.
    bool isAccepted() const { return m_state == State::kAccepted && m_box.text() == m_strAccepted; }
    /// The text of the last question, until a lost reply makes it worth asking again.
    const std::string& askedText() const { return m_strAsked; }

    /// The text in the box has just been sent for checking, as the last request on the login connection. An answer to
    /// an earlier question no longer counts, and a waiting tap is forgotten: it was meant for another text.
    void asked();
    /// Unchecked, as when the box was emptied.
    void forget();

    /// Runs the tap now, unless the check is on its way: then it runs once when the reply accepts the text, not at all
    /// when the reply refuses it (the refusal shows instead), and when no reply comes in time, against the text as
    /// unchecked, so that the form says why it cannot go on. A later tap takes the place of a waiting one.
    void whenChecked(std::function<void()> tap);

    /// The server's answer to the last question, about the text as it has it.
    void settle(bool accepted) { settle(accepted, m_strAsked); }
    void settle(bool accepted, std::string asAnswered);

private:
    friend class TextChecks;

    bool isShown() const { return m_box.isShown(); }
    /// The answer will not come.
    void lost();

    TextChecks& m_checks;
    const engine::EditBox& m_box;
    State m_state = State::kUnchecked;
    std::string m_strAsked;
    std::string m_strAccepted;
    /// The request whose answer counts; 0 for none.
    ReplyLedger::Ticket m_iTicket = 0;
};
