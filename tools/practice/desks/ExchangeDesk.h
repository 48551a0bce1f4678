#pragma once

#include "runtime/services/records/ExchangeRecords.h"
#include "tools/practice/PracticeServer.h"

namespace practice {

struct Goods;

/// The exchange shop. Beans are paid at once; any other prize stays "waiting to be sent" for good.
class ExchangeDesk final : public Desk {
public:
    explicit ExchangeDesk(PracticeServer& server);

private:
    void tellInfo(Peer& peer, const CMD_GP_UserExchangeInfoReq& request);
    void listGoods(Peer& peer, const CMD_GP_UserExchangeProductReq& request);
    void exchange(Peer& peer, const CMD_GP_UserExchangeReq& request);
    void listRecords(Peer& peer, const CMD_GP_UserExchangeRecordReq& request);

    std::string prizePhone(std::uint32_t userId) const;
    std::uint32_t stockOf(const Goods& goods) const;
};

}  // namespace practice
