/*
 * Pays beans for daily sign-ins, shares, an account upgrade and steps of game tasks. offerOf()
 * works out what an award is worth, the day it is booked under and whether it is earned;
 * giveAward() then books it and pays. The awards table serves two ends: its unique rows stop a
 * second payment, and counting them tells how far a player has come in a task.
 */
#include "tools/practice/desks/TaskDesk.h"

#include <fmt/format.h>

#include <span>

#include "runtime/services/WireText.h"
#include "tools/practice/desks/LobbyConfig.h"

namespace practice {

// Declared outside the unnamed namespace because the header names it in the signatures of
// TaskDesk. The award ids of a task run on from firstAward, one for each step.
struct GameTask {
    int kind;
    bool isDaily;
    int firstAward;
    // A view that owns nothing, so the steps must outlive the table.
    std::span<const TaskStep> steps;
    std::string_view gamesKey;
    std::string_view stepKey;
};

namespace {

// The id ranges must not overlap, since offerOf() takes the first task that contains the id.
constexpr GameTask kGameTasks[] = {
    {kKindThree, true, kAwardFirstDailyThree, config::kDailySteps, "t3", "st3"},
    {kKindMain, true, kAwardFirstDailyFour, config::kDailySteps, "t4", "st4"},
    {kKindThree, false, kAwardFirstSystemThree, kSystemTaskLevels, "a3", "sa3"},
    {kKindMain, false, kAwardFirstSystemFour, kSystemTaskLevels, "a4", "sa4"},
};

/// The day under which an award that is given only once is booked.
constexpr std::int64_t kEver = 0;
constexpr std::uint8_t kNotEarned = 1;

}  // namespace

// The UNIQUE constraints carry the rules of once a day and once ever: a repeated INSERT OR IGNORE
// changes no row, and the handlers read that as already done.
TaskDesk::TaskDesk(PracticeServer& server) : Desk(server) {
    server.database().run(
        "CREATE TABLE IF NOT EXISTS sign_ins (user INTEGER, day INTEGER, streak INTEGER, UNIQUE (user, day))");
    server.database().run(
        "CREATE TABLE IF NOT EXISTS awards (user INTEGER, award INTEGER, day INTEGER, UNIQUE (user, award, day))");
    server.login().on(this, &TaskDesk::signIn);
    server.login().on(this, &TaskDesk::tellCounters);
    server.login().on(this, &TaskDesk::giveAward);
    server.login().on(this, &TaskDesk::tellShareTexts);
}

void TaskDesk::signIn(Peer& peer, const CMD_GP_UserSignInReq& request) {
    Database& database = m_server.database();
    const std::int64_t today = m_server.schedule().today();
    // Looks at yesterday alone, so a streak goes on only from day to day.
    const auto before =
        database.number("SELECT streak FROM sign_ins WHERE user = ? AND day = ?", {request.userId, today - 1});
    // No changed row means that today's sign-in exists, and the empty reply brings no beans.
    if (database.run("INSERT OR IGNORE INTO sign_ins VALUES (?, ?, ?)", {request.userId, today, before + 1}) == 0) {
        return peer.send(CMD_GP_UserSignIn{});
    }
    // Uses the streak before today as a zero-based index: after three days in a row, the fourth
    // takes entry 3. Past the end of the table the awards start over, while the streak itself
    // keeps growing.
    const int award = config::kSignInAwards[before % config::kSignInAwards.size()];
    peer.send(CMD_GP_UserSignIn{static_cast<std::uint16_t>(before + 1), true,
                                m_server.accounts().addBeans(request.userId, award)});
}

void TaskDesk::tellCounters(Peer& peer, const CMD_GP_UserTaskInfoReq& request) {
    std::vector<std::string> counters;
    for (const GameTask& task : kGameTasks) {
        // Five games and two awards taken in the first task give "t3:5|st3:2", and the other tasks
        // follow after a bar.
        counters.push_back(fmt::format("{}:{}|{}:{}", task.gamesKey, gamesOf(request.userId, task), task.stepKey,
                                       stepsTaken(request.userId, task)));
    }
    peer.send(CMD_GP_UserTaskInfoRep{request.userId, fmt::format("{}", fmt::join(counters, "|"))});
}

void TaskDesk::giveAward(Peer& peer, const CMD_GP_UserGetAwardReq& request) {
    const auto offer = offerOf(request.userId, static_cast<int>(request.awardId));
    if (!offer || !offer->isEarned) return peer.send(CMD_GP_UserGetAward{request.awardId, 0, kNotEarned});
    // Books before paying, so that the insert alone decides whether the award is still to be had.
    if (m_server.database().run("INSERT OR IGNORE INTO awards VALUES (?, ?, ?)",
                                {request.userId, request.awardId, offer->day}) == 0) {
        return peer.send(CMD_GP_UserGetAward{request.awardId, 0, CMD_GP_UserGetAward::kAlreadyTaken});
    }
    m_server.accounts().addBeans(request.userId, offer->beans);
    peer.send(CMD_GP_UserGetAward{request.awardId, static_cast<std::uint32_t>(offer->beans)});
}

void TaskDesk::tellShareTexts(Peer& peer, const CMD_GP_UserQueryConfigReq& request) {
    const std::string settings[] = {
        "wx_t|欢聚牌厅",
        "wx_c|三缺一，就等你了！快来和我一起打拱吧。",
        "wx_a|" + m_server.webAddress(),
        "wx_p|" + m_server.pictureAddress("share.png"),
        "qq_p|" + m_server.pictureAddress("share.png"),
        "web_url|" + m_server.webAddress() + "/tarnwel/",
    };
    for (const std::string& setting : settings)
        peer.send(CMD_GP_UserQueryConfigRep{request.userId, CountedText<258>(toWire(setting))});
}

// Gives nothing for an id that belongs to no award. Shares are booked under today and so can be
// taken once a day each; the upgrade is booked under kEver and waits until the account is no
// longer a guest.
std::optional<TaskDesk::Offer> TaskDesk::offerOf(std::uint32_t userId, int awardId) const {
    switch (awardId) {
        case kAwardShareMoments:
        case kAwardInviteFriend:
        case kAwardShareQQFriend:
        case kAwardShareQQZone: return Offer{config::kShareAward, m_server.schedule().today(), true};
        case kAwardAccountUpgraded:
            return Offer{config::kUpgradeBonus, kEver, !m_server.accounts().find(userId)->guest};
    }
    for (const GameTask& task : kGameTasks) {
        if (awardId < task.firstAward || awardId >= task.firstAward + std::ssize(task.steps)) continue;
        const int number = awardId - task.firstAward;
        const TaskStep& step = task.steps[number];
        // Steps go in order. With two taken, number 2 is next and number 3 is not yet earned.
        // Numbers 0 and 1 still count as earned here, so that giveAward() answers them with
        // kAlreadyTaken.
        return Offer{step.award, dayOf(task),
                     number <= stepsTaken(userId, task) && gamesOf(userId, task) >= step.games};
    }
    return std::nullopt;
}

// Daily tasks and lasting ones read different counters: gamesToday() against gamesWon().
int TaskDesk::gamesOf(std::uint32_t userId, const GameTask& task) const {
    const Accounts& accounts = m_server.accounts();
    return task.isDaily ? accounts.gamesToday(userId, task.kind) : accounts.gamesWon(userId, task.kind);
}

// Counts bookings under the task's own day, so a daily task starts again from its first step each
// day without any row being cleared.
int TaskDesk::stepsTaken(std::uint32_t userId, const GameTask& task) const {
    return m_server.database().number(
        "SELECT COUNT(*) FROM awards WHERE user = ? AND day = ? AND award >= ? AND award < ?",
        {userId, dayOf(task), task.firstAward, task.firstAward + task.steps.size()});
}

std::int64_t TaskDesk::dayOf(const GameTask& task) const {
    return task.isDaily ? m_server.schedule().today() : kEver;
}

}  // namespace practice
