#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// Decides, frame by frame, what a table does about its connection: it looks for the device's network, dials again
/// while the connection is broken, gives up on a server that stays silent while it owes the table a message, and
/// obeys a removal.
///
/// The server owes a message twice over. After a clock has run out, the next step of the game is due: without a game
/// message within 10 s the table goes back to the lobby. After a request that the server answers, it owes the
/// answer: a connection on which nothing at all comes back for 20 s is taken as dead, closed, and dialled again. Both
/// bounds leave room for a slow line that stalls for seconds; in the last part of each the player is told to wait.
class NetworkWatch {
public:
    static constexpr char kGivenUpWords[] = "系统检测到您网络不稳定，请检查网络后重进房间。";

    class Table {
    public:
        virtual void ShowTextTip(bool show, const std::string& text) = 0;
        virtual void redial() = 0;
        /// Closes a connection that is taken as dead; the table hears of it as of a drop.
        virtual void hangUp() = 0;
        /// Back to the lobby, which shows the reason.
        virtual void abandon(const std::string& reason) = 0;
        /// The same, as the player would leave.
        virtual void leave(const std::string& reason) = 0;

    protected:
        ~Table() = default;
    };

    explicit NetworkWatch(Table& table) : m_table(table) {}

    void update();

    bool isBroken() const { return m_bNetBroken; }
    void connected();
    /// Says whether that is news.
    bool connectionFailed();

    /// A clock has run out, so the server owes the next step.
    void armDeadline();
    void gameMessageArrived();

    /// The table has asked something that the server answers.
    void awaitReply();
    bool isAwaitingReply() const { return m_dwReplyAsked.has_value(); }
    /// The table means to leave unless the reply that it awaits comes: silence then takes it back to the lobby,
    /// rather than to another dial.
    void leaveUnlessAnswered() { m_bLeaveUnlessAnswered = isAwaitingReply(); }
    /// The server has said something, whatever it was: the connection lives. Says whether the table had meant to
    /// leave for want of it, and now stays.
    bool heard();

    void removedByAdministrator() { m_bKicked = true; }

private:
    using Tick = std::optional<std::uint32_t>;

    void checkNetwork(std::uint32_t now);
    void redialWhenDue(std::uint32_t now);
    /// Tells the player to wait in the last `warnedMs` of the bound.
    bool hasRunOut(Tick since, std::uint32_t boundMs, std::uint32_t warnedMs, std::uint32_t now);
    void stopAwaiting();
    void calmDown();

    Table& m_table;
    Tick m_dwLastNetCheck;
    Tick m_dwLastRedial;
    Tick m_dwDeadline;  ///< when the clock ran out
    Tick m_dwReplyAsked;
    bool m_bLeaveUnlessAnswered = false;
    bool m_bToldToWait = false;
    bool m_bNetBroken = false;
    bool m_bKicked = false;
};
