/*
 * Shows a bean ranking in which made-up regulars stand among the real accounts. The standings are
 * rebuilt for each request from the regulars and the accounts that are listed today, then sorted.
 * Players may choose whether to be listed, but a choice is stored under its day and counts only
 * from the next. So list goes by today, while tellStatus reports what will hold tomorrow.
 */
#include "tools/practice/desks/RankingDesk.h"

#include <algorithm>
#include <functional>

#include "runtime/services/WireText.h"

namespace practice {
namespace {

constexpr std::size_t kRowsPerPage = 20;
constexpr std::size_t kPlaces = 50;

// The two counts share no factor, so each regular gets another pair.
constexpr std::string_view kTowns[] = {"江城", "汉口", "洪湖", "黄鹤楼", "东湖", "赤壁", "武当"};
constexpr std::string_view kNames[] = {"牌王", "小燕", "老船长", "桂花", "大侠", "莲妹", "常胜客", "三姐"};
// Each regular has 7/8 of the beans of the one before: 8886600, then 7775775, and so on.
constexpr std::uint32_t kRichest = 8'886'600;
constexpr double kStepDown = 0.875;

std::vector<Account> regulars() {
    std::vector<Account> all;
    double beans = kRichest;
    // 7 towns and 8 names give 56 regulars, with no pair repeated. Place 7 is back at the first
    // town but has the eighth name.
    for (std::size_t place = 0; place < std::size(kTowns) * std::size(kNames); ++place, beans *= kStepDown) {
        all.push_back(
            {.nickname = std::string(kTowns[place % std::size(kTowns)]).append(kNames[place % std::size(kNames)]),
             .gender = place % 2 == 0 ? kGenderMale : kGenderFemale,
             .beans = static_cast<std::uint32_t>(beans)});
    }
    return all;
}

}  // namespace

RankingDesk::RankingDesk(PracticeServer& server) : Desk(server) {
    // The key over user and day lets a later choice on the same day replace the earlier one, while
    // those of other days stay.
    server.database().run(
        "CREATE TABLE IF NOT EXISTS ranking_choices (user INTEGER, day INTEGER, listed INTEGER, PRIMARY KEY (user, "
        "day))");
    server.login().on(this, &RankingDesk::list);
    server.login().on(this, &RankingDesk::choose);
}

void RankingDesk::list(Peer& peer, const CMD_GP_UserRankingReq& request) {
    const std::vector<Account> players = standings();
    const std::size_t total = std::min(players.size(), kPlaces);
    // Pages count from 1. Page 3 runs from 40 to 50 rather than 60, so it has 10 rows; page 4
    // starts and ends at 50 and is empty.
    const std::size_t first = std::min((request.page - 1) * kRowsPerPage, total);
    const std::size_t end = std::min(first + kRowsPerPage, total);
    for (std::size_t place = first; place < end; ++place) {
        const Account& player = players[place];
        peer.send(CMD_GP_UserRankingRecord{static_cast<std::int16_t>(place + 1), player.gender, player.beans,
                                           wireField<32>(player.nickname)});
    }

    // Searches the full standings and not just the 50 places shown, so a player may learn that
    // they are 53rd. The rank is 0 for one who isn't listed.
    const auto own = std::ranges::find(players, peer.userId(), &Account::id);
    peer.send(CMD_GP_UserRankingRecordFinish{
        .totalRows = static_cast<std::uint32_t>(total),
        .pageRows = static_cast<std::uint32_t>(end - first),
        .ownRank = own == players.end() ? 0 : static_cast<std::int32_t>(own - players.begin() + 1),
        .updateTime = m_server.schedule().timeText()});
    tellStatus(peer);
}

void RankingDesk::choose(Peer& peer, const CMD_GP_UserModifyRankingStatus& request) {
    const bool listed = request.join != 0;
    m_server.database().run("INSERT OR REPLACE INTO ranking_choices VALUES (?, ?, ?)",
                            {peer.userId(), m_server.schedule().today(), listed});
    peer.send(CMD_GP_UserRepModifyRankingStatus{listed});
    tellStatus(peer);
}

void RankingDesk::tellStatus(Peer& peer) {
    // Asking for tomorrow takes in a choice made today, so the player sees it at once although
    // today's ranking stays the same.
    peer.send(CMD_GP_UserRepRankingStatus{isListedOn(m_server.schedule().today() + 1, peer.userId())});
}

bool RankingDesk::isListedOn(std::int64_t day, std::uint32_t userId) const {
    // The latest choice before the given day decides, however old it is. A player who has never
    // chosen is listed.
    const auto choice = m_server.database().row(
        "SELECT listed FROM ranking_choices WHERE user = ? AND day < ? ORDER BY day DESC LIMIT 1", {userId, day});
    return !choice || choice->front().as<bool>();
}

std::vector<Account> RankingDesk::standings() const {
    std::vector<Account> players = regulars();
    const Accounts& accounts = m_server.accounts();
    // Walks through all ids given out so far; nextId itself is not in use yet.
    for (std::uint32_t id = Accounts::kFirstId, end = accounts.nextId(); id < end; ++id) {
        const auto account = accounts.find(id);
        if (account && isListedOn(m_server.schedule().today(), id)) players.push_back(*account);
    }
    // A stable sort keeps equals in the order they were added: regulars first, then accounts by
    // rising id.
    std::ranges::stable_sort(players, std::greater{}, &Account::beans);
    return players;
}

}  // namespace practice
