#pragma once

#include "runtime/services/records/ActivityRecords.h"
#include "tools/practice/PracticeServer.h"

namespace practice {

/// Two activities: a lottery whose prizes are beans, and a web page of tips. Their pictures are served over HTTP.
class ActivityDesk final : public Desk {
public:
    explicit ActivityDesk(PracticeServer& server);

private:
    struct Counters {
        int games = 0;
        int earned = 0;
        int used = 0;
    };

    void sendList(Peer& peer, const CMD_GP_UserActivityListReq&);
    void sendLottery(Peer& peer, const CMD_GP_UserActivityReq& request);
    void draw(Peer& peer, const CMD_GP_UserActivityLuckyReq& request);
    void sendRecords(Peer& peer, const CMD_GP_UserActivityRecordReq& request);

    Counters countersOf(std::uint32_t userId);
};

}  // namespace practice
