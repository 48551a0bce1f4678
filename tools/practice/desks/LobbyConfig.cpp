/*
 * Turns the figures of LobbyConfig.h into the single line of text that LogonDesk sends after a
 * login. Each entry is a key, a colon and its values.
 */
#include "tools/practice/desks/LobbyConfig.h"

#include <fmt/format.h>

#include <vector>

namespace practice::config {

std::string lobbyText() {
    constexpr int kPromotionPauseSeconds = 10;
    std::vector<std::string> steps;
    // Gives "3/500", "6/1000" and "10/2000", which both r3 and r4 repeat, joined by commas.
    for (const TaskStep& step : kDailySteps) steps.push_back(fmt::format("{}/{}", step.games, step.award));

    const std::string entries[] = {
        fmt::format("wx:{0}|wy:{0}|qqy:{0}|qqz:{0}|wx_task:1", kShareAward),
        fmt::format("qd:{}", fmt::join(kSignInAwards, ",")),
        fmt::format("r3:{0}|r4:{0}", fmt::join(steps, ",")),
        fmt::format("tg:1|fx:{}", kGoldBeansPerFriend),
        fmt::format("bk:{}", kSafeBoxReserve),
        "dx2:1/1/1/1/0/0",  // four pay channels, and none chosen for the player
        "f_tw16:1/1/1/1",   // every function on
        fmt::format("cx:{}", kPromotionPauseSeconds),
        fmt::format("lb:{}/{}/{}/{}", kSpeakerShowSeconds, kSpeakerRepeat, kSpeakerCost, kSpeakerCoolSeconds),
        fmt::format("sj:{}", kUpgradeBonus),
    };
    // Bars part the entries, so no value may contain one.
    return fmt::format("{}", fmt::join(entries, "|"));
}

}  // namespace practice::config
