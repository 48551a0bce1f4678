#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/widgets/EditBox.h"
#include "lobby/shell/LobbyPage.h"

/// The kinds of text that the server checks, each with a request and a reply of its own. A reply names no request;
/// the replies of one kind come in the order of their requests.
enum class TextCheckKind { kAccount, kNickname, kSpeakerLine };

class CheckedText;

/// The checks of typed texts that are on their way to the server, and the one tap that waits for one of them. It
/// matches each reply with its request, so that a late reply to a text that was changed since counts for nothing.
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

    /// The text that the next reply of that kind answers, or null when it has been changed or asked about again since.
    /// A reply that names the text it is about answers the oldest question about that text, if any; the questions
    /// before that one will not be answered.
    CheckedText* answer(TextCheckKind kind, std::string_view about = {});

private:
    friend class CheckedText;

    struct Request {
        CheckedText* text;
        std::uint32_t ticket;
        std::string asked;
    };

    std::uint32_t send(TextCheckKind kind, CheckedText& text);
    void wait(CheckedText& text, std::function<void()> tap);
    void settled(const CheckedText& text, bool accepted);
    void forgetTap(const CheckedText& text);
    void timedOut();
    void lose();

    std::map<TextCheckKind, std::deque<Request>> m_requests;
    std::uint32_t m_iLastTicket = 0;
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
    CheckedText(TextChecks& checks, TextCheckKind kind, const engine::EditBox& box)
        : m_checks(checks), m_kind(kind), m_box(box) {}

    std::string text() const { return m_box.text(); }
    State state() const { return m_state; }
    /// Accepted, and the box still holds the text that was.
    bool isAccepted() const { return m_state == State::kAccepted && m_box.text() == m_strAccepted; }
    /// The text of the last question, until a lost reply makes it worth asking again.
    const std::string& askedText() const { return m_strAsked; }

    /// The text in the box has just been sent for checking. An answer to an earlier question no longer counts, and a
    /// waiting tap is forgotten: it was meant for another text.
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
    TextCheckKind m_kind;
    const engine::EditBox& m_box;
    State m_state = State::kUnchecked;
    std::string m_strAsked;
    std::string m_strAccepted;
    /// Of the question whose answer counts; 0 for none.
    std::uint32_t m_iTicket = 0;
};
