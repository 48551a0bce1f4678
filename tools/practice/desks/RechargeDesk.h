#pragma once

#include "runtime/services/records/RechargeRecords.h"
#include "tools/practice/PracticeServer.h"

namespace practice {

/// The recharge shop, and the payment provider behind it. No money moves: an open order is paid by posting its number
/// and its pay text to "/pay".
class RechargeDesk final : public Desk {
public:
    explicit RechargeDesk(PracticeServer& server);

private:
    void listPackages(Peer& peer, const CMD_GP_UserMallProductReq& request);
    void order(Peer& peer, const CMD_GP_UserOrderReq& request);
    void cancel(Peer& peer, const CMD_GP_UserCancelOrderReq& request);
    /// Credits the order once and tells its buyer. Returns whether the order is paid, now or earlier.
    bool pay(std::string_view orderNumber, std::string_view payText);
};

}  // namespace practice
