#pragma once

// The game messages of the three-player game. Where a record means what a four-seat one means, it has its names.

#include "games/climbing/Messages.h"

namespace DaGong3 {

inline constexpr int kSeats = 3;
inline constexpr std::size_t kHandSize = 40;
inline constexpr std::size_t kBottomCards = 6;

template <class T>
using PerChair = std::array<T, kSeats>;
using Chair = climbing::OptionalChair<kSeats>;

enum Sub : std::uint16_t {
    SUB_HAND_START = 100,
    SUB_SEND_CARD = 101,
    SUB_POWER = 102,
    SUB_BOTTOM_CARDS = 105,
    SUB_RELINK = 106,
    SUB_NEW_TRICK = 107,  ///< no payload
    SUB_OUT_ORDER = 112,
    SUB_END_GAME = 113,
    SUB_OUT_CARD = 115,
    SUB_ROAR = 116,
    SUB_TRUST = 117,
    SUB_VOICE = 118,
    SUB_SHOW_HAND = 119,
    SUB_TABLE_CONFIG = 120,
    SUB_CLEAR_TAGS = 121,
    SUB_CLOCK = 122,
    SUB_INFO = 124,
    SUB_TASK_REWARD = 125,
    SUB_SPECIAL_REWARD = 126,
};

using CMD_OutCard_QX = climbing::OutCard<kSeats, kHandSize>;
using CMD_Roar = climbing::ChairFlag<kSeats>;
using CMD_Trust = climbing::ChairFlag<kSeats>;
using CMD_S_Voice = climbing::Alert<kSeats>;
using CMD_S_ShowHand = climbing::ShowHand<kSeats, kHandSize>;
using CMD_S_ClearTags = climbing::ChairFlag<kSeats>;
using CMD_S_TaskReward = climbing::TaskReward;
using CMD_S_SpecialReward = climbing::SpecialReward<kSeats>;
static_assert(wireSize<CMD_OutCard_QX> == 53 && wireSize<CMD_S_ShowHand> == 42);

/// 100
struct CMD_S_HandStart {
    static constexpr void fields(auto&, auto&& io) { io(unused<6>); }
};

/// 101: cards for a chair. Whatever the chair, it opens the roar phase.
struct CMD_S_SendCard {
    enum Mode : std::uint8_t { kDeal = 0, kSet = 1, kRemove = 2, kRestore = 3 };

    Mode mode = kDeal;
    std::uint8_t chair = 0;  ///< unchecked: only the own chair's cards are used
    climbing::CountedCards<kHandSize> cards;

    static constexpr void fields(auto& self, auto&& io) { io(self.mode, self.chair, self.cards); }
};
static_assert(wireSize<CMD_S_SendCard> == 43);

/// 102: whose turn it is.
struct CMD_S_Power_QX {
    Chair chair;
    std::int32_t seconds = 0;
    climbing::WidePhase phase;
    std::uint16_t becomesBanker = 0;  ///< in the roar phase: without being asked

    static constexpr void fields(auto& self, auto&& io) {
        io(self.chair, self.seconds, self.phase, self.becomesBanker);
    }
};
static_assert(wireSize<CMD_S_Power_QX> == 11);

/// 105: the banker takes the bottom cards.
struct CMD_S_BottomCards {
    Chair banker;
    climbing::CardPlaces<kBottomCards> cards;

    static constexpr void fields(auto& self, auto&& io) { io(self.banker, self.cards); }
};
static_assert(wireSize<CMD_S_BottomCards> == 7);

/// 106: a running hand, for a player who has come back.
struct CMD_CS_msgReLink {
    climbing::Phase phase{};
    Chair banker;
    std::uint8_t seconds = 0;
    Chair turn;
    Chair lastPlayer;  ///< nobody when the player to act leads
    std::uint16_t baseScore = 0;
    std::uint8_t trickPoints = 0;
    std::uint16_t lastType = 0;
    PerChair<std::uint8_t> passed{};
    PerChair<std::uint8_t> offline{};
    PerChair<std::uint8_t> trusted{};
    PerChair<std::int32_t> totals{};
    PerChair<climbing::CardPlaces<kHandSize>> hands;
    PerChair<climbing::CardPlaces<kHandSize>> played;  ///< in this trick
    PerChair<std::uint8_t> points{};

    static constexpr void fields(auto& self, auto&& io) {
        io(self.phase, self.banker, self.seconds, self.turn, self.lastPlayer, unused<1>, self.baseScore,
           self.trickPoints, self.lastType, unused<3>, self.passed, self.offline, self.trusted, unused<6>, self.totals,
           self.hands, self.played, self.points);
    }
};
static_assert(wireSize<CMD_CS_msgReLink> == 284);

/// 112
struct CMD_S_OutOrder {
    PerChair<std::uint8_t> order{};  ///< 1 to 3; anything else has not finished

    static constexpr void fields(auto& self, auto&& io) { io(self.order); }
};

enum class EndKind : std::uint8_t { kPlayedOut = 1, kRanAway = 2 };

/// 113
struct CMD_S_EndGame_QX {
    EndKind kind{};
    std::int32_t multiple = 0;
    PerChair<climbing::CardPlaces<kHandSize>> hands;
    PerChair<std::uint8_t> won{};  ///< 1 for the winners
    PerChair<climbing::HandScore> scores;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.kind, unused<1>, self.multiple, self.hands, self.won, self.scores);
    }
};
static_assert(wireSize<CMD_S_EndGame_QX> == 153);

/// 120
struct CMD_S_TableConfig {
    std::int32_t baseScore = 0;

    static constexpr void fields(auto& self, auto&& io) { io(unused<9>, self.baseScore); }
};
static_assert(wireSize<CMD_S_TableConfig> == 13);

/// 122: a further countdown.
struct CMD_S_Clock {
    std::uint8_t on = 0;
    std::uint16_t seconds = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.on, self.seconds); }
};
static_assert(wireSize<CMD_S_Clock> == 3);

/// 124: the kind says which one of the other fields holds news.
struct CMD_S_Info {
    enum Kind : std::uint8_t { kCardCounts = 1, kPoints = 2, kTrickPoints = 3 };

    Kind kind{};
    std::uint8_t trickPoints = 0;
    PerChair<std::uint8_t> cardCounts{};
    PerChair<std::uint16_t> points{};

    static constexpr void fields(auto& self, auto&& io) {
        io(self.kind, self.trickPoints, self.cardCounts, self.points);
    }
};
static_assert(wireSize<CMD_S_Info> == 11);

}  // namespace DaGong3
