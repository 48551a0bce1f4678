#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// Decides, frame by frame, what a table does about its connection: it looks for the device's network, dials again
/// while the connection is broken, gives up on a server that stays silent after a turn has run out, and obeys a
/// removal.
class NetworkWatch {
public:
    class Table {
    public:
        virtual void ShowTextTip(bool show, const std::string& text) = 0;
        virtual void redial() = 0;
        /// Back to the lobby, which shows the reason.
        virtual void abandon(const std::string& reason) = 0;

    protected:
        ~Table() = default;
    };

    explicit NetworkWatch(Table& table) : m_table(table) {}

    void update();

    bool isBroken() const { return m_bNetBroken; }
    void connected();
    /// Says whether that is news.
    bool connectionFailed();

    /// A turn has run out, so the server owes a message.
    void armDeadline();
    void gameMessageArrived();

    void removedByAdministrator() { m_bKicked = true; }

private:
    using Tick = std::optional<std::uint32_t>;

    void checkNetwork(std::uint32_t now);
    void redialWhenDue(std::uint32_t now);
    bool deadlineHasPassed(std::uint32_t now);

    Table& m_table;
    Tick m_dwLastNetCheck;
    Tick m_dwLastRedial;
    Tick m_dwDeadline;
    bool m_bNetBroken = false;
    bool m_bKicked = false;
};
