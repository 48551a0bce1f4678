#pragma once

#include "runtime/services/records/NoticeRecords.h"
#include "tools/practice/PracticeServer.h"

namespace practice {

/// The notice board, the marquee, and a pop notice that changes from day to day. Nothing pops up on a player's first
/// day.
class NoticeDesk final : public Desk {
public:
    explicit NoticeDesk(PracticeServer& server);

private:
    void sendPopNotice(Peer& peer, const CMD_GP_UserBbsPopReq&);
    void sendBoard(Peer& peer, const CMD_GP_UserBbsListReq&);
    void sendMarquee(Peer& peer, const CMD_GP_UserBbsScrollReq&);
};

}  // namespace practice
