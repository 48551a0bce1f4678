#pragma once

#include "runtime/services/records/InvitationRecords.h"
#include "tools/practice/PracticeServer.h"

namespace practice {

/// Invitations. Each account may once enter another's id as a code, which pays both of them gold beans.
class InvitationDesk final : public Desk {
public:
    /// For a player who is alone on the server. The page of common questions gives it away.
    static constexpr std::uint32_t kHouseCode = 88888;

    explicit InvitationDesk(PracticeServer& server);

private:
    void tellWhetherOpen(Peer& peer, const CMD_GP_UserCanSpreadReq& request);
    void takeCode(Peer& peer, const CMD_GP_UserGetSpreadReq& request);
    void listFriends(Peer& peer, const CMD_GP_UserGetSpreaderInfoReq& request);
    bool hasEnteredCode(std::uint32_t userId) const;
};

}  // namespace practice
