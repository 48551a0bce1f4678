#pragma once

// The game messages of the three climbing games that are played by four.

#include "games/climbing/Messages.h"

namespace climbing::four {

inline constexpr int kSeats = 4;
inline constexpr std::size_t kHandSize = 27;

template <class T>
using PerChair = std::array<T, kSeats>;
using Chair = OptionalChair<kSeats>;

enum Sub : std::uint16_t {
    SUB_SEND_CARD = 100,
    SUB_POWER = 102,
    SUB_CALL_CARD = 105,
    SUB_RELINK = 106,
    SUB_NEW_TRICK = 107,
    SUB_CAPTURED_POINTS = 109,
    SUB_CARD_COUNT = 110,
    SUB_ROUND_POINTS = 111,
    SUB_OUT_ORDER = 112,
    SUB_END_GAME = 113,
    SUB_REVEAL = 114,
    SUB_OUT_CARD = 115,
    SUB_ROAR = 116,
    SUB_TRUST = 117,
    SUB_VOICE = 118,
    SUB_SHOW_HAND = 119,
    SUB_TABLE_CONFIG = 120,
    SUB_CLEAR_TAGS = 121,
    SUB_TASK_REWARD = 122,
    SUB_SPECIAL_REWARD = 123,
};

using CMD_OutCard_QX = OutCard<kSeats, kHandSize>;
using CMD_Roar = ChairFlag<kSeats>;
using CMD_S_Voice = Alert<kSeats>;
using CMD_S_ShowHand = ShowHand<kSeats, kHandSize>;
using CMD_S_ClearTags = ChairFlag<kSeats>;
using CMD_S_TaskReward = TaskReward;
using CMD_S_SpecialReward = SpecialReward<kSeats>;
static_assert(wireSize<CMD_OutCard_QX> == 40 && wireSize<CMD_Roar> == 2 && wireSize<CMD_S_Voice> == 2);
static_assert(wireSize<CMD_S_ShowHand> == 29 && wireSize<CMD_S_SpecialReward> == 11);

/// 100: the own hand.
struct CMD_S_SendCard {
    /// With any higher value the cards are not to be used.
    enum Deal : std::uint8_t { kNewHand = 0, kSameHand = 1 };

    Deal deal = kNewHand;
    CountedCards<kHandSize> cards;

    static constexpr void fields(auto& self, auto&& io) { io(unused<2>, self.deal, unused<1>, self.cards); }
};
static_assert(wireSize<CMD_S_SendCard> == 32);

/// 102: whose turn it is.
struct CMD_S_Power_QX {
    Chair chair;
    std::int32_t seconds = 0;
    WidePhase phase;

    static constexpr void fields(auto& self, auto&& io) { io(self.chair, self.seconds, self.phase); }
};
static_assert(wireSize<CMD_S_Power_QX> == 9);

/// 105: the banker calls a card, whose holder is the hidden partner.
struct CMD_S_CallCard {
    static constexpr std::uint8_t kCall = 0;

    std::uint8_t kind = kCall;
    Chair banker;
    CardPlaces<1> card;

    static constexpr void fields(auto& self, auto&& io) { io(self.kind, self.banker, self.card); }
};
static_assert(wireSize<CMD_S_CallCard> == 3);

/// 106: a running hand, for a player who has come back.
struct CMD_CS_msgReLink {
    std::uint16_t ownChair = 0;
    Phase phase{};
    Chair banker;
    std::uint8_t seconds = 0;
    Chair turn;
    Chair lastPlayer;  ///< nobody when the player to act leads
    CardPlaces<1> calledCard;
    Chair roarer;
    Chair partner;  ///< nobody until revealed
    PerChair<std::uint8_t> passed{};
    PerChair<std::uint8_t> offline{};
    PerChair<std::uint8_t> trusted{};
    PerChair<CardPlaces<kHandSize>> hands;
    PerChair<CardPlaces<kHandSize>> played;  ///< in this trick
    PerChair<std::uint8_t> declinedRoar{};
    PerChair<std::int32_t> lastScores{};
    PerChair<std::int32_t> totals{};
    std::int32_t trickPoints = 0;
    PerChair<std::uint8_t> points{};
    std::int32_t lastType = 0;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.ownChair, self.phase, self.banker, self.seconds, self.turn, self.lastPlayer, unused<1>, self.calledCard,
           self.roarer, self.partner, self.passed, unused<4>, self.offline, self.trusted, self.hands, self.played,
           self.declinedRoar, self.lastScores, self.totals, self.trickPoints, self.points, self.lastType);
    }
    bool admit() const { return ownChair < kSeats; }
};
static_assert(wireSize<CMD_CS_msgReLink> == 291);

/// 107: the trick is over.
struct CMD_S_NewTrick {
    static constexpr void fields(auto&, auto&& io) { io(unused<1>); }
};

/// 109, the points captured, and 110, the cards in hand.
struct CMD_S_ChairNumbers {
    PerChair<std::int32_t> numbers{};

    static constexpr void fields(auto& self, auto&& io) { io(self.numbers); }
};
static_assert(wireSize<CMD_S_ChairNumbers> == 16);

/// 111: the points lying in this trick.
struct CMD_S_RoundPoints {
    std::int32_t points = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.points); }
};

/// 112
struct CMD_S_OutOrder {
    std::uint8_t takeOver = 0;       ///< the lead passes to the partner
    PerChair<std::uint8_t> order{};  ///< from 1; 0 has not finished

    static constexpr void fields(auto& self, auto&& io) { io(self.takeOver, self.order); }
};
static_assert(wireSize<CMD_S_OutOrder> == 5);

enum class EndKind : std::uint8_t { kPartners = 1, kRoar = 2, kRanAway = 3 };

/// 113. Only the SY and TS tables show the bonus flags and the counts of special bombs.
struct CMD_S_EndGame_QX {
    EndKind kind{};
    std::uint8_t bound = 0;    ///< 绑
    std::uint8_t cleared = 0;  ///< 清
    std::uint8_t shutOut = 0;  ///< 光头
    Chair kingBombHolder;
    std::int32_t multiple = 0;
    PerChair<CardPlaces<kHandSize>> hands;
    PerChair<std::uint8_t> won{};  ///< 1 for the winners
    PerChair<std::uint8_t> sevens{};
    PerChair<std::uint8_t> eights{};
    PerChair<HandScore> scores;

    static constexpr void leadingFields(auto& self, auto&& io) {
        io(self.kind, self.bound, self.cleared, self.shutOut, self.kingBombHolder, self.multiple, self.hands, self.won,
           self.sevens, self.eights);
    }
    static constexpr void fields(auto& self, auto&& io) {
        leadingFields(self, io);
        io(unused<4>, self.scores);
    }
};
static_assert(wireSize<CMD_S_EndGame_QX> == 165);

/// 114
struct CMD_S_Reveal {
    static constexpr std::uint8_t kPartner = 2;

    std::uint8_t kind = kPartner;
    std::uint8_t chair = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.kind, unused<1>, self.chair); }
    bool admit() const { return chair < kSeats; }
};
static_assert(wireSize<CMD_S_Reveal> == 3);

/// 117, both ways: trusteeship on or off.
struct CMD_Trust : ChairFlag<kSeats> {
    static constexpr void fields(auto& self, auto&& io) { io(self.chair, self.on, unused<4>); }
};
static_assert(wireSize<CMD_Trust> == 6);

/// 120
struct CMD_S_TableConfig {
    static constexpr std::int32_t kNoTableChange = 1;

    std::int32_t options = 0;
    std::int32_t baseScore = 0;
    std::int32_t leavePenalty = 0;  ///< in base scores

    static constexpr void fields(auto& self, auto&& io) {
        io(unused<4>, self.options, unused<6>, self.baseScore, self.leavePenalty);
    }
};
static_assert(wireSize<CMD_S_TableConfig> == 22);

}  // namespace climbing::four
