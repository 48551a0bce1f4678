/*
 * Runs a card lottery over the login connection and registers two web pages with SiteDesk. The
 * draws a player has left are not stored. countersOf() derives them on each request from the games
 * in the score and the rows in lottery_draws, so writing a draw's row is what uses it up. The odds
 * page and the draw both read kPrizes and therefore agree.
 */
#include "tools/practice/news/ActivityDesk.h"

#include <fmt/core.h>

#include "runtime/services/WireText.h"
#include "tools/practice/room/Dice.h"
#include "tools/practice/site/SiteDesk.h"

namespace practice {
namespace {

// Paths and file names are short, because a whole address must fit into 49 bytes.
constexpr char kLotteryPath[] = "/activity/lottery";
constexpr char kTipsPath[] = "/activity/tips";
// Appended to the base address of the pictures, which makes one text with bars between its parts.
constexpr char kBoardNames[] = "|lucky|fu";

enum ActivityId : std::uint32_t { kLottery = 1, kTips };
// draw() relies on a new reply starting out as kDone and overwrites the result only to refuse.
enum Result : std::uint16_t { kDone, kNoSuchLottery, kNoDrawsLeft };

constexpr int kWelcomeDraws = 3;
constexpr int kGamesPerDraw = 3;
constexpr int kRowsPerPage = 6;

struct Prize {
    std::uint32_t beans;
    // Over all of kPrizes these must add up to 100. With less, pickPrize() could run past the end
    // of the table.
    int percent;
};

/// By prize id, as the cards show them. Id 0 is the blank.
constexpr Prize kPrizes[] = {{0, 15},   {100, 20}, {200, 20}, {500, 17}, {800, 11},
                             {1000, 9}, {2000, 5}, {5000, 2}, {8888, 1}};

// The numbers in these lines are plain text: a change to kGamesPerDraw or to the top prize has to
// be made here as well.
constexpr std::string_view kAnnouncements[] = {
    "点击任意一张牌，翻开您的好运！",
    "每玩三局游戏，就能再翻一次。",
    "头奖8888欢乐豆，奖品立即到账。",
};

constexpr std::string_view kTipsPage = R"(<h2>五招变高手</h2><ol>
<li><b>先理牌。</b>开局看清手里有几个炸弹、几副五十K，再决定怎么打。
<li><b>小牌先走。</b>趁有出牌权，把零散的小牌送出去。
<li><b>盯住分牌。</b>5、10、K 都是分，桌上分多的一轮值得去抢。
<li><b>留一手。</b>炸弹留到要紧处，能换回出牌权才不算浪费。
<li><b>帮朋友。</b>认出同伴以后，别压他的牌，把分送给他。</ol>)";

std::string prizeName(std::uint32_t beans) {
    return fmt::format("{}欢乐豆", beans);
}

std::string lotteryPage() {
    std::string page = fmt::format(
        "<p>每位玩家先得 <b>{}</b> 次翻牌机会，之后每打完 <b>{}</b> 局再得一次。奖品立即到账。</p>"
        "<table><tr><th>奖品<th>概率",
        kWelcomeDraws, kGamesPerDraw);
    for (const Prize& prize : kPrizes) {
        page += fmt::format("<tr><td>{}<td>{}%", prize.beans > 0 ? prizeName(prize.beans) : "谢谢参与", prize.percent);
    }
    return page + "</table>";
}

// Walks through the prizes, taking each share off the roll until the rest falls inside one. A roll
// of 40 loses 15 and then 20, and the remaining 5 is below the 20 of id 2, which wins 200 beans. A
// roll of 99 ends at id 8.
std::uint32_t pickPrize(Dice dice) {
    std::uint32_t id = 0;
    for (int roll = dice.below(100); roll >= kPrizes[id].percent; ++id) roll -= kPrizes[id].percent;
    return id;
}

}  // namespace

ActivityDesk::ActivityDesk(PracticeServer& server) : Desk(server) {
    server.database().run("CREATE TABLE IF NOT EXISTS lottery_draws (user INTEGER, beans INTEGER, time TEXT)");
    server.login().on(this, &ActivityDesk::sendList);
    server.login().on(this, &ActivityDesk::sendLottery);
    server.login().on(this, &ActivityDesk::draw);
    server.login().on(this, &ActivityDesk::sendRecords);

    auto& site = server.desk<SiteDesk>();
    // The page is put together anew for each request.
    site.serveSigned(kLotteryPath, [](const WebRequest&) { return SiteDesk::page("幸运翻牌", lotteryPage()); });
    site.serveSigned(kTipsPath, [](const WebRequest&) { return SiteDesk::page("打拱学堂", kTipsPage); });
}

void ActivityDesk::sendList(Peer& peer, const CMD_GP_UserActivityListReq&) {
    CMD_GP_UserActivityList list;
    list.entries.add({ActivityType::kLottery, ActivityState::kRunning, kLottery, toWire("幸运翻牌，天天有奖"),
                      toWire("新玩家送三次机会，之后每玩三局再翻一次。八张牌里藏着最高8888欢乐豆！"),
                      m_server.pictureAddress("lottery.png"), m_server.webAddress() + kLotteryPath});
    list.entries.add({ActivityType::kWebPage, ActivityState::kRunning, kTips, toWire("打拱学堂开课啦"),
                      toWire("什么时候抢分，什么时候出炸弹？老牌友的五条心得，看完就能用上。"),
                      m_server.pictureAddress("tips.png"), m_server.webAddress() + kTipsPath});
    peer.send(list);
}

void ActivityDesk::sendLottery(Peer& peer, const CMD_GP_UserActivityReq& request) {
    const Counters counters = countersOf(request.userId);
    // Seven games and two draws used give "m:5|n:2|t:7|u:3". The counters are filled in even when
    // the activity is not the lottery.
    CMD_GP_UserActivity reply{.activityId = request.activityId,
                              .userId = request.userId,
                              .result = request.activityId == kLottery ? kDone : kNoSuchLottery,
                              .names = m_server.pictureAddress("") + kBoardNames,
                              .parameters = fmt::format("m:{}|n:{}|t:{}|u:{}", counters.earned, counters.used,
                                                        counters.games, kGamesPerDraw)};
    for (const std::string_view line : kAnnouncements) reply.lines.add(toWire(line));
    peer.send(reply);
}

void ActivityDesk::draw(Peer& peer, const CMD_GP_UserActivityLuckyReq& request) {
    const Counters counters = countersOf(request.userId);
    CMD_GP_UserActivityLucky reply{.activityId = request.activityId, .userId = request.userId};
    if (counters.used >= counters.earned) reply.result = kNoDrawsLeft;
    // Comes second so that a wrong activity outweighs a lack of draws when both apply.
    if (request.activityId != kLottery) reply.result = kNoSuchLottery;
    if (reply.result != kDone) return peer.send(reply);

    reply.prizeId = pickPrize(Dice(m_server.random()));
    reply.beans = kPrizes[reply.prizeId].beans;
    // The blank leaves name and picture empty.
    if (reply.beans > 0) {
        reply.prizeName = toWire(prizeName(reply.beans));
        reply.pictureUrl = m_server.pictureAddress(fmt::format("prize_{}.png", reply.prizeId));
    }
    // Blanks are stored too, because they cost a draw like any other card; sendRecords() filters
    // them out.
    m_server.database().run("INSERT INTO lottery_draws VALUES (?, ?, ?)",
                            {request.userId, reply.beans, m_server.schedule().timeText()});
    m_server.accounts().addBeans(request.userId, reply.beans);
    peer.send(reply);
}

void ActivityDesk::sendRecords(Peer& peer, const CMD_GP_UserActivityRecordReq& request) {
    // Newest first. COUNT(*) OVER () is worked out before LIMIT, so each row of a page carries the
    // number of all prizes won. Pages count from 1: page 2 skips 6 rows. Page 0 gives -6, which
    // SQLite treats as no offset.
    const auto rows = m_server.database().rows(
        "SELECT beans, time, COUNT(*) OVER () FROM lottery_draws WHERE user = ? AND beans > 0 "
        "ORDER BY rowid DESC LIMIT ? OFFSET ?",
        {request.userId, kRowsPerPage, (std::int64_t{request.page} - 1) * kRowsPerPage});
    for (const Database::Row& row : rows) {
        peer.send(CMD_GP_UserActivityRecord{.product = toWire(prizeName(row[0].as<std::uint32_t>())),
                                            .status = toWire("已到账"),
                                            .time = row[1].text,
                                            .quantity = 1,
                                            .totalRows = row[2].as<std::uint32_t>()});
    }
    // Counts the rows of this page, not the total. Beyond the last page it is 0, and no row has
    // brought a total.
    peer.send(CMD_GP_UserActivityRecordFinish{static_cast<std::uint32_t>(rows.size())});
}

ActivityDesk::Counters ActivityDesk::countersOf(std::uint32_t userId) {
    const tagUserScore score = m_server.accounts().score(userId);
    // Every finished game counts, whatever its outcome.
    const int games = score.won + score.lost + score.drawn;
    const auto used = m_server.database().number("SELECT COUNT(*) FROM lottery_draws WHERE user = ?", {userId});
    // Whole division drops unfinished groups: 7 or 8 games earn 3 + 2 = 5 draws, and the ninth
    // brings the sixth.
    return {games, kWelcomeDraws + games / kGamesPerDraw, static_cast<int>(used)};
}

}  // namespace practice
