#include "tools/practice/room/Table.h"

#include <fmt/core.h>

#include "runtime/services/WireText.h"
#include "tools/practice/room/Bots.h"

namespace practice {
namespace {

constexpr int kBeforeHandMs = 800;
constexpr int kBeforeReplyMs = 1500;
constexpr int kBeforeBotDropsMs = 20'000;
constexpr int kBotOfflineMs = 4000;

// One time in so many, a bot...
constexpr int kReplyOdds = 2;
constexpr int kLeaveOdds = 5;
constexpr int kDropOdds = 8;

/// A win of so many usual stakes goes out over the speaker.
constexpr int kNewsworthyWin = 8;
constexpr std::uint8_t kHandRunningStatus = 100;

}  // namespace

Table::Table(const House& house, Line& line, const tagUserInfoHead& player, std::uint16_t number, Stakes stakes)
    : m_house(house),
      m_line(line),
      m_dice(house.server.random()),
      m_number(number),
      m_stakes(stakes),
      m_iPlayerChair(m_dice.below(house.game.seats)),
      m_vUsers(house.game.seats) {
    m_vUsers[m_iPlayerChair] = player;
    m_vUsers[m_iPlayerChair].chair = static_cast<std::uint16_t>(m_iPlayerChair);
    m_pGame = house.game.create(*this);
}

void Table::seatPlayer() {
    setStatus(m_iPlayerChair, UserStatus::kSeated);
    for (int chair = 0; chair < seats(); ++chair) {
        if (chair != m_iPlayerChair) seatBot(chair);
    }
    m_pGame->onPlayerSeated();
}

void Table::reintroduce() {
    // The player first: it is from this record that the client learns where to draw the others.
    for (int step = 0; step < seats(); ++step) introduce(user((m_iPlayerChair + step) % seats()));
}

void Table::describe() {
    const CMD_GF_GameStatus status{m_bHandRunning ? kHandRunningStatus : CMD_GF_GameStatus::kWaitingForReady};
    m_line.send(GameMain::kFrame, GameFrameSub::kStatus, status);
    m_nextStep.resume();
    m_pGame->describe();
}

void Table::onReady() {
    if (player().status != UserStatus::kSeated) return;
    if (player().score.beans <= m_stakes.minimum) {
        m_line.showMovingText("您的欢乐豆不足，请返回大厅领取救济或更换房间。");
        return;
    }
    setStatus(m_iPlayerChair, UserStatus::kReady);
    if (!m_bHandRunning) readyBots();
}

void Table::onChat(tagUserChat chat) {
    chat.sender = player().userId;
    m_line.send(GameMain::kUser, GameUserSub::kChat, chat);
    if (!dice().oneIn(kReplyOdds)) return;
    m_chatReply.start(kBeforeReplyMs, [this] {
        m_line.send(GameMain::kUser, GameUserSub::kChat, inventChat(dice(), user(anyBot()).userId));
    });
}

void Table::unseatPlayer() {
    m_bPlayerFled = isPlayerInHand();
    if (m_bPlayerFled) m_pGame->onPlayerFled();
    setStatus(m_iPlayerChair, UserStatus::kLeft);
}

void Table::startHand() {
    m_bHandRunning = true;
    for (int chair = 0; chair < seats(); ++chair) {
        if (user(chair).status == UserStatus::kReady) setStatus(chair, UserStatus::kPlaying);
    }
    if (dice().oneIn(kDropOdds)) m_botConnection.start(kBeforeBotDropsMs, [this] { dropBotForAWhile(); });
    m_pGame->start();
}

std::vector<int> Table::settle(std::vector<int> scores) {
    m_nextStep.stop();
    bringBotsBack();
    m_bHandRunning = false;
    for (int chair = 0; chair < seats(); ++chair) {
        if (user(chair).status != UserStatus::kPlaying) continue;
        scores[chair] = std::max(scores[chair], -user(chair).score.beans);
        book(chair, scores[chair]);
    }

    const auto best = std::ranges::max_element(scores);
    if (*best >= kNewsworthyWin * usualStake()) {
        const std::string winner = fromWire(m_vUsers[best - scores.begin()].nickname);
        m_line.speak(kSpeakerUser, fmt::format("{}：这一把赢了{}欢乐豆，痛快！", winner, *best));
    }
    // A player who watched this hand may be waiting for the next.
    if (player().status == UserStatus::kReady) m_nextHand.start(m_house.game.resultMs, [this] { readyBots(); });
    return scores;
}

void Table::announceSeated() {
    for (int step = 1; step <= seats(); ++step) {
        const int chair = (m_iPlayerChair + step) % seats();
        if (user(chair).status == UserStatus::kSeated) setStatus(chair, UserStatus::kSeated);
    }
}

void Table::seatBot(int chair) {
    tagUserInfoHead bot = inventBot(dice(), m_vUsers, usualStake());
    bot.chair = static_cast<std::uint16_t>(chair);
    bot.status = UserStatus::kReady;
    introduce(m_vUsers[chair] = bot);
}

void Table::introduce(const tagUserInfoHead& someone) {
    m_line.send(GameMain::kUser, GameUserSub::kUserCome, someone);
}

void Table::setStatus(int chair, UserStatus status) {
    tagUserInfoHead& someone = m_vUsers[chair];
    someone.status = status;
    m_line.send(GameMain::kUser, GameUserSub::kStatus,
                CMD_GR_UserStatus{someone.userId, m_number, someone.chair, status});
}

int Table::anyBot() {
    return (m_iPlayerChair + dice().between(1, seats() - 1)) % seats();
}

void Table::readyBots() {
    const int restless = dice().oneIn(kLeaveOdds) ? anyBot() : m_iPlayerChair;
    for (int chair = 0; chair < seats(); ++chair) {
        if (user(chair).status != UserStatus::kSeated) continue;
        const bool leaves = chair == restless || user(chair).score.beans <= m_stakes.minimum;
        setStatus(chair, leaves ? UserStatus::kLeft : UserStatus::kReady);
        if (leaves) seatBot(chair);
    }
    m_nextHand.start(kBeforeHandMs, [this] { startHand(); });
}

void Table::dropBotForAWhile() {
    setStatus(anyBot(), UserStatus::kOffline);
    m_botConnection.start(kBotOfflineMs, [this] { bringBotsBack(); });
}

void Table::bringBotsBack() {
    m_botConnection.stop();
    for (int chair = 0; chair < seats(); ++chair) {
        if (user(chair).status != UserStatus::kOffline) continue;
        setStatus(chair, UserStatus::kPlaying);
        m_pGame->onChairBack(chair);
    }
}

void Table::book(int chair, int score) {
    tagUserInfoHead& someone = m_vUsers[chair];
    if (chair == m_iPlayerChair) {
        const GameOutcome played = score > 0 ? GameOutcome::kWon : GameOutcome::kLost;
        Accounts& accounts = m_house.server.accounts();
        accounts.recordGame(someone.userId, m_house.room.kind, m_bPlayerFled ? GameOutcome::kFled : played, score);
        someone.score = accounts.score(someone.userId);
    } else {
        someone.score.beans += score;
        ++(score > 0 ? someone.score.won : someone.score.lost);
    }
    someone.status = UserStatus::kSeated;
    m_line.send(GameMain::kUser, GameUserSub::kScore, CMD_GR_UserScore{someone.userId, someone.score});
}

}  // namespace practice
