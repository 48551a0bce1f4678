/*
 * Sends fixed texts to players: the board and the pop notice on request, the marquee on request
 * and after login. The texts are kept in the source encoding and pass through toWire() on their
 * way out. The one thing stored is a player's first day, from which the pop notice of the day is
 * derived.
 */
#include "tools/practice/news/NoticeDesk.h"

#include "runtime/services/WireText.h"

namespace practice {
namespace {

struct Notice {
    std::uint32_t id;
    std::uint16_t type;
    std::string_view title;
    std::string_view time;
    std::string_view text;
};

// Sent in this order. Each notice takes one slot in the arrays of the result, so the table must
// not outgrow them.
constexpr Notice kBoard[] = {
    {103, 1, "欢迎来到练习场", "2024-05-20",
     "这里是运行在您自己电脑上的练习场，同桌的牌友都是机器人，随时可以开局。四人打拱、三人拱和牛牛都已开放，"
     "规则请看大厅右上角的帮助。欢乐豆用完了也不要紧，每天都可以领取救济金，签到和任务还有更多奖励。"},
    {102, 2, "幸运翻牌开始啦", "2024-05-18", "新玩家送三次翻牌机会，之后每玩三局再得一次，最高可得8888欢乐豆。"},
    {101, 3, "健康游戏忠告", "2024-05-01", "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。"},
};

/// One for each day after a player's first, round and round.
constexpr std::pair<PopAction, std::string_view> kPopNotices[] = {
    {PopAction::kActivities, "幸运翻牌正在进行！\n每玩三局就能翻一次牌，最高可得8888欢乐豆，快来试试今天的手气吧。"},
    {PopAction::kDayTasks, "新的一天，任务已经刷新。\n别忘了签到，连续签到的奖励一天比一天多！"},
    {PopAction::kMainGame, "四人打拱三缺一！\n牌友们已经坐好，就等您来找朋友了。"},
    {PopAction::kAcknowledge, "打牌久了，记得起来走一走，喝杯水。\n祝您今天好运！"},
};

// Bound in the same way by the number of lines that the result can hold.
constexpr std::string_view kMarquee[] = {
    "欢迎来到欢聚牌厅，祝您好牌连连！",
    "每日签到领欢乐豆，连续签到奖励更多。",
    "暂时不用的欢乐豆，可以存进保险箱。",
    "本游戏仅供娱乐，严禁赌博。",
};

}  // namespace

NoticeDesk::NoticeDesk(PracticeServer& server) : Desk(server) {
    server.database().run("CREATE TABLE IF NOT EXISTS first_days (user INTEGER PRIMARY KEY, day INTEGER)");
    server.login().on(this, &NoticeDesk::sendPopNotice);
    server.login().on(this, &NoticeDesk::sendBoard);
    server.login().on(this, &NoticeDesk::sendMarquee);
    server.login().afterLogin([this](Peer& peer) { sendMarquee(peer, {}); });
}

void NoticeDesk::sendPopNotice(Peer& peer, const CMD_GP_UserBbsPopReq&) {
    Database& database = m_server.database();
    const std::int64_t today = m_server.schedule().today();
    // Keeps the earliest day, since the insert is ignored once a row exists. The first day is thus
    // the one on which a player first asks for a pop notice, not the first login.
    database.run("INSERT OR IGNORE INTO first_days VALUES (?, ?)", {peer.userId(), today});
    const std::int64_t days = today - database.number("SELECT day FROM first_days WHERE user = ?", {peer.userId()});
    // Also covers a clock set back, where a negative count would give an index before the table.
    if (days <= 0) return;

    // The day after the first takes entry 0, the fourth day after takes entry 3 and the fifth
    // starts again at 0. Asking again on the same day brings the same notice.
    const auto& [action, text] = kPopNotices[(days - 1) % std::ssize(kPopNotices)];
    peer.send(CMD_GP_UserBbsPopResult{.action = action, .text = toWire(text)});
}

void NoticeDesk::sendBoard(Peer& peer, const CMD_GP_UserBbsListReq&) {
    CMD_GP_UserBbsListResult board;
    for (const Notice& notice : kBoard) {
        // One index serves all five arrays, so the parts of a notice stay together.
        const std::size_t slot = board.count++;
        board.types[slot] = notice.type;
        board.ids[slot] = notice.id;
        board.titles[slot] = toWire(notice.title);
        board.times[slot] = notice.time;
        board.texts[slot] = toWire(notice.text);
    }
    peer.send(board);
}

void NoticeDesk::sendMarquee(Peer& peer, const CMD_GP_UserBbsScrollReq&) {
    CMD_GP_UserBbsScrollResult marquee;
    for (const std::string_view line : kMarquee) marquee.lines[marquee.count++] = toWire(line);
    peer.send(marquee);
}

}  // namespace practice
