#pragma once

#include "runtime/services/records/RankingRecords.h"
#include "tools/practice/PracticeServer.h"

namespace practice {

/// The ranking by beans: the accounts, among made-up regulars for them to climb past. Everybody is on it at first,
/// and a choice to leave or join it counts from the next day.
class RankingDesk final : public Desk {
public:
    explicit RankingDesk(PracticeServer& server);

private:
    void list(Peer& peer, const CMD_GP_UserRankingReq& request);
    void choose(Peer& peer, const CMD_GP_UserModifyRankingStatus& request);
    void tellStatus(Peer& peer);
    bool isListedOn(std::int64_t day, std::uint32_t userId) const;
    /// Richest first. The regulars have no id.
    std::vector<Account> standings() const;
};

}  // namespace practice
