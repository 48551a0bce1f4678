#pragma once

#include "runtime/services/records/SafeBoxRecords.h"
#include "tools/practice/PracticeServer.h"

namespace practice {

/// The safe box. A move must keep the player's total, go the way that it names, and save nothing of the reserve.
class SafeBoxDesk final : public Desk {
public:
    explicit SafeBoxDesk(PracticeServer& server);

private:
    void describe(Peer& peer, const CMD_GP_UserBankInfoReq& request);
    void move(Peer& peer, const CMD_GP_UserBankChargeReq& request);
};

}  // namespace practice
