#pragma once

#include "runtime/session/LoginRecords.h"
#include "tools/practice/PracticeServer.h"

namespace practice {

/// Logs players in, registers guests, grants the relief, and sends the server list and the lobby's configuration.
class LogonDesk final : public Desk {
public:
    /// A player is broke when all their beans, the safe box's included, would not open the cheapest room.
    static constexpr std::uint32_t kBrokeAt = kRooms.front().minimum;
    static constexpr int kReliefBeans = 3000;
    static constexpr int kReliefsPerDay = 5;

    explicit LogonDesk(PracticeServer& server);

private:
    void logIn(Peer& peer, const CMD_GP_LogonByAccounts& request);
    void registerAccount(Peer& peer, const CMD_GP_RegisterAccounts& request);
    void registerGuest(Peer& peer);

    void welcome(Peer& peer, const Account& account, std::string_view guestPassword = {});
    void grantRelief(const Account& account, CMD_GP_LogonSuccess_QX& success);
    void sendServerList(Peer& peer);
};

}  // namespace practice
