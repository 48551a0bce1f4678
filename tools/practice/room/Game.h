#pragma once

#include <functional>
#include <memory>

#include "runtime/util/Payload.h"

namespace practice {

class Table;

/// What is played at a table. The table looks after who sits there and tells the game when to begin; the game
/// speaks through the table, paces itself with Table::nextStep and ends each hand with Table::settle.
class Game {
public:
    virtual ~Game() = default;

    /// The player has a chair, and has not yet asked what goes on at the table.
    virtual void onPlayerSeated() {}
    /// The player has sat down or come back: send the table's settings and the hand that is running, if any.
    virtual void describe() = 0;
    virtual void start() = 0;
    /// A message of GameMain::kGame from the player.
    virtual void onMessage(std::uint16_t sub, Payload payload) = 0;
    /// The player has left in the middle of a hand, which must now be settled.
    virtual void onPlayerFled() = 0;
    /// A chair that was offline is back.
    virtual void onChairBack(int chair) = 0;
};

struct GameType {
    int seats = 0;
    std::function<std::unique_ptr<Game>(Table&)> create;
    /// How many base scores change hands in a plain win. The bots' balances and the news of a big win go by it.
    int usualStake = 1;
    /// How long the result stays up for a spectator who is ready for the next hand.
    int resultMs = 0;
};

}  // namespace practice
