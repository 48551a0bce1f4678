#pragma once

// The messages of the bull game, all under GameMain::kGame. The server runs the round and judges every hand.

#include <algorithm>

#include "runtime/util/Record.h"

namespace DouNiu {

inline constexpr int kSeats = 5;
inline constexpr std::size_t kHandSize = 5;
/// The cards that a player sees before bidding.
inline constexpr std::size_t kFirstCards = 4;

inline constexpr std::uint8_t kNoBanker = 5;
inline constexpr std::uint32_t kHighestBid = 4;
inline constexpr std::array<std::uint32_t, 5> kBets = {5, 10, 15, 20, 25};

/// The state of a chair that takes part in the round.
inline constexpr std::uint8_t kInRound = 3;
/// The result of a chair that has won.
inline constexpr std::uint8_t kWon = 1;

template <class T>
using PerChair = std::array<T, kSeats>;
using Hand = std::array<std::uint8_t, kHandSize>;

enum class ServerSub : std::uint16_t {
    kGameStart = 100,
    kGameEnd = 101,
    kSendCard = 102,
    kSendFifth = 103,
    kPower = 104,
    kBanker = 105,
    kReLink = 107,
    kNiuType = 108,
    kClock = 109,
    kWatch = 110,
    kOpenCard = 111,
    kRobBank = 201,
    kBet = 202,
    kPinyipin = 203,  ///< offers to show the hand; its one byte means nothing
    kRoomInfo = 204,
    kClearTags = 205,
};

enum class ClientSub : std::uint16_t { kRobBank = 201, kBet = 202, kPinyipin = 203 };

/// The steps of a round. They travel in one byte or in four.
enum Step : std::uint8_t { kNoStep, kBidding, kBetting, kShowing };

struct CMD_S_GameStart_OX {
    static constexpr void fields(auto&, auto&& io) { io(unused<6>); }
};
static_assert(wireSize<CMD_S_GameStart_OX> == 6);

struct CMD_S_GameEnd_OX {
    PerChair<std::uint8_t> status{};
    PerChair<Hand> cards{};
    PerChair<std::uint8_t> result{};
    PerChair<std::int32_t> score{};

    static constexpr void fields(auto& self, auto&& io) {
        io(unused<1>, self.status, self.cards, self.result, self.score);
    }
};
static_assert(wireSize<CMD_S_GameEnd_OX> == 56);

/// The own first cards.
struct CMD_S_SendCard_OX {
    std::uint8_t chair = 0;  ///< not looked at
    std::uint8_t count = 0;
    std::array<std::uint8_t, kFirstCards> cards{};

    static constexpr void fields(auto& self, auto&& io) { io(self.chair, self.count, self.cards); }
    bool admit() {
        count = std::min<std::uint8_t>(count, kFirstCards);
        return true;
    }
};
static_assert(wireSize<CMD_S_SendCard_OX> == 6);

struct CMD_S_SendFifth_OX {
    std::uint8_t chair = 0;
    std::uint8_t card = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.chair, self.card); }
};
static_assert(wireSize<CMD_S_SendFifth_OX> == 2);

/// A step begins.
struct CMD_S_Power_OX {
    static constexpr std::uint8_t kEverybody = 100;

    std::uint8_t chair = kEverybody;
    std::uint32_t seconds = 0;
    std::uint32_t step = kNoStep;

    static constexpr void fields(auto& self, auto&& io) { io(self.chair, self.seconds, self.step); }
};
static_assert(wireSize<CMD_S_Power_OX> == 9);

/// A chair and its bid or its bet.
struct ChairMultiple {
    std::uint8_t chair = 0;
    std::uint32_t multiple = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.chair, self.multiple); }
};
static_assert(wireSize<ChairMultiple> == 5);

using CMD_S_Banker_OX = ChairMultiple;
using CMD_S_RobBank_OX = ChairMultiple;
using CMD_C_RobBank_OX = ChairMultiple;
using CMD_S_Bet_OX = ChairMultiple;
using CMD_C_Bet_OX = ChairMultiple;

/// The running round, for one of its players who is back.
struct CMD_S_ReLink_OX {
    std::uint8_t step = kNoStep;
    std::uint8_t banker = kNoBanker;
    std::uint16_t baseScore = 0;
    PerChair<std::uint8_t> multiple{};  ///< the banker's bid, the others' bets
    PerChair<std::uint8_t> status{};

    static constexpr void fields(auto& self, auto&& io) {
        io(self.step, self.banker, unused<1>, self.baseScore, self.multiple, unused<5>, self.status);
    }
};
static_assert(wireSize<CMD_S_ReLink_OX> == 20);

/// The running round, for one who has sat down during it.
struct CMD_S_Watch_OX {
    std::uint8_t step = kNoStep;
    std::int32_t baseScore = 0;
    std::uint8_t banker = kNoBanker;
    PerChair<std::uint8_t> multiple{};  ///< the banker's bid, the others' bets
    PerChair<std::uint8_t> status{};

    static constexpr void fields(auto& self, auto&& io) {
        io(self.step, self.baseScore, self.banker, self.multiple, self.status);
    }
};
static_assert(wireSize<CMD_S_Watch_OX> == 16);

/// A type only names a picture and a voice: 0 is no bull, 1 to 9 that bull, 10 the full bull, 11 five picture cards,
/// 12 four of a kind, 13 five small cards.
struct CMD_S_NiuType_OX {
    std::uint8_t chair = 0;
    std::uint8_t type = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.chair, self.type); }
};
static_assert(wireSize<CMD_S_NiuType_OX> == 2);

struct CMD_S_Clock_OX {
    std::uint8_t on = 0;
    std::uint16_t seconds = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.on, self.seconds); }
};
static_assert(wireSize<CMD_S_Clock_OX> == 3);

struct CMD_S_OpenCard_OX {
    std::uint8_t chair = 0;
    std::uint8_t type = 0;
    Hand cards{};

    static constexpr void fields(auto& self, auto&& io) { io(self.chair, self.type, self.cards); }
};
static_assert(wireSize<CMD_S_OpenCard_OX> == 7);

struct CMD_S_RoomInfo_OX {
    std::int32_t baseScore = 0;
    std::int32_t minBeans = 0;
    std::int32_t fee = 0;

    static constexpr void fields(auto& self, auto&& io) {
        io(unused<5>, self.baseScore, self.minBeans, self.fee, unused<10>);
    }
};
static_assert(wireSize<CMD_S_RoomInfo_OX> == 27);

struct CMD_S_ClearTags_OX {
    std::uint8_t chair = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.chair, unused<1>); }
};
static_assert(wireSize<CMD_S_ClearTags_OX> == 2);

/// Asks to show the own hand.
struct CMD_C_Pinyipin_OX {
    std::uint8_t chair = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.chair); }
};
static_assert(wireSize<CMD_C_Pinyipin_OX> == 1);

}  // namespace DouNiu
