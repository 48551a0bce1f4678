#pragma once

#include <set>

#include "runtime/services/records/SpeakerRecords.h"
#include "tools/practice/PracticeServer.h"

namespace practice {

/// Checks, charges for and broadcasts the players' speaker lines, in the lobby and at every table.
class SpeakerDesk final : public Desk {
public:
    explicit SpeakerDesk(PracticeServer& server);

private:
    void greet(Peer& peer);
    void check(Peer& peer, const CMD_GP_UserCheckLabaReq& request);
    void send(Peer& peer, const CMD_GP_UserSendLabaReq& request);

    /// The client repeats system lines by itself, so each player is sent them once.
    std::set<std::uint32_t> m_greeted;
    /// By user id; running during the cool-down.
    std::map<std::uint32_t, Timer> m_coolDowns;
};

}  // namespace practice
