#pragma once

#include <vector>

#include "tools/practice/PracticeServer.h"
#include "tools/practice/room/Dice.h"
#include "tools/practice/room/Game.h"
#include "tools/practice/room/Line.h"

namespace practice {

/// What a table is played for.
struct Stakes {
    int baseScore = 0;
    int minimum = 0;  ///< a player needs more beans than this to start a hand
};

/// What all the tables of a room have in common.
struct House {
    PracticeServer& server;
    const RoomInfo& room;
    GameType game;
};

/// One player and the bots who fill the other chairs.
class Table {
public:
    Table(const House& house, Line& line, const tagUserInfoHead& player, std::uint16_t number, Stakes stakes);

    // For the game
    int seats() const { return static_cast<int>(m_vUsers.size()); }
    int playerChair() const { return m_iPlayerChair; }
    const tagUserInfoHead& user(int chair) const { return m_vUsers[chair]; }
    const Stakes& stakes() const { return m_stakes; }
    Dice& dice() { return m_dice; }
    /// The game's timer. It stands still while the player is offline.
    Timer& nextStep() { return m_nextStep; }
    void send(CommandWord sub, const auto&... payload) { m_line.send(GameMain::kGame, sub, payload...); }

    /// Begins a hand among those who are ready. It happens by itself when everybody is.
    void startHand();
    /// Ends the hand and books each chair's score. Returns what was booked: nobody loses more than they have.
    std::vector<int> settle(std::vector<int> scores);
    /// Says who is no longer playing, for a client that redraws balances only then.
    void announceSeated();

    // For the room
    void seatPlayer();
    /// Shows everybody to a player who has logged on again.
    void reintroduce();
    void describe();
    void onReady();
    void onChat(tagUserChat chat);
    /// Leaving a hand costs what the game asks.
    void unseatPlayer();

    bool isHandRunning() const { return m_bHandRunning; }
    bool isPlayerInHand() const { return player().status == UserStatus::kPlaying; }
    const tagUserInfoHead& player() const { return m_vUsers[m_iPlayerChair]; }
    Game& game() { return *m_pGame; }

private:
    int usualStake() const { return m_stakes.baseScore * m_house.game.usualStake; }
    void seatBot(int chair);
    void introduce(const tagUserInfoHead& someone);
    void setStatus(int chair, UserStatus status);
    int anyBot();
    void readyBots();
    void dropBotForAWhile();
    void bringBotsBack();
    void book(int chair, int score);

    const House& m_house;
    Line& m_line;
    Dice m_dice;
    std::uint16_t m_number;
    Stakes m_stakes;
    int m_iPlayerChair;
    std::vector<tagUserInfoHead> m_vUsers;
    bool m_bHandRunning = false;
    bool m_bPlayerFled = false;
    Timer m_nextStep{m_house.server.schedule()};
    Timer m_nextHand{m_house.server.schedule()};
    Timer m_chatReply{m_house.server.schedule()};
    Timer m_botConnection{m_house.server.schedule()};
    std::unique_ptr<Game> m_pGame;
};

}  // namespace practice
