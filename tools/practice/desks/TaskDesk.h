#pragma once

#include <optional>

#include "runtime/services/records/TaskRecords.h"
#include "tools/practice/PracticeServer.h"

namespace practice {

struct GameTask;

/// The sign-in, the tasks and their awards, and the texts for sharing. Game tasks count the games played at this
/// server's tables; a share is taken on the player's word.
class TaskDesk final : public Desk {
public:
    explicit TaskDesk(PracticeServer& server);

private:
    struct Offer {
        int beans;
        std::int64_t day;  ///< for which it is given
        bool isEarned;
    };

    void signIn(Peer& peer, const CMD_GP_UserSignInReq& request);
    void tellCounters(Peer& peer, const CMD_GP_UserTaskInfoReq& request);
    void giveAward(Peer& peer, const CMD_GP_UserGetAwardReq& request);
    void tellShareTexts(Peer& peer, const CMD_GP_UserQueryConfigReq& request);

    std::optional<Offer> offerOf(std::uint32_t userId, int awardId) const;
    int gamesOf(std::uint32_t userId, const GameTask& task) const;
    int stepsTaken(std::uint32_t userId, const GameTask& task) const;
    std::int64_t dayOf(const GameTask& task) const;
};

}  // namespace practice
