#pragma once

// The game messages (GameMain::kGame) that all four climbing games have, for a table of `Seats` chairs and hands
// of up to `HandSize` cards. A message about a chair that the table does not have is refused whole.

#include "games/climbing/MessageFields.h"

namespace climbing {

/// 115, both ways: a play, or with no cards a pass.
template <int Seats, std::size_t HandSize>
struct OutCard {
    std::uint8_t chair = 0;
    std::uint8_t count = 0;
    std::uint8_t type = 0;  ///< as declared by the player
    CardPlaces<HandSize> places;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.chair, self.count, unused<2>, self.type, self.places, unused<8>);
    }
    static OutCard of(int player, const std::vector<std::uint8_t>& cards = {}, int declaredType = 0) {
        return {static_cast<std::uint8_t>(player), static_cast<std::uint8_t>(cards.size()),
                static_cast<std::uint8_t>(declaredType), cards};
    }
    std::vector<std::uint8_t> cards() const { return places.get(count); }

    /// A play of nothing but bad bytes must not pass for a pass.
    bool admit() const { return chair < Seats && (count == 0 || !cards().empty()); }
};

/// A chair and a yes or no. It is the whole of 116 (roar or not) and 121 (clear the chair's marks).
template <int Seats>
struct ChairFlag {
    std::uint8_t chair = 0;
    std::uint8_t on = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.chair, self.on); }
    bool admit() const { return chair < Seats; }
};

enum class AlertKind : std::uint8_t { kKingBomb = 1, kEightOfAKind = 2, kSevenOfAKind = 3, kChadi = 5 };

/// 118: something to be said in a chair's voice.
template <int Seats>
struct Alert {
    AlertKind kind{};
    std::uint8_t chair = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.kind, self.chair); }
    bool admit() const { return chair < Seats; }
};

/// 119: a chair's hand, face up.
template <int Seats, std::size_t HandSize>
struct ShowHand {
    std::uint8_t chair = 0;
    CountedCards<HandSize> cards;

    static constexpr void fields(auto& self, auto&& io) { io(self.chair, self.cards); }
    bool admit() const { return chair < Seats; }
};

/// The hand's task, and the beans that it earns.
struct TaskReward {
    std::uint8_t task = 0;  ///< 0 is none
    std::int32_t beans = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.task, self.beans); }
};
static_assert(wireSize<TaskReward> == 5);

/// A player has won a prize.
template <int Seats>
struct SpecialReward {
    std::uint8_t chair = 0;
    std::uint8_t silent = 0;
    std::int32_t amount = 0;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.chair, unused<1>, self.silent, unused<4>, self.amount);
    }
    bool isSilent() const { return silent == 1; }
    bool admit() const { return chair < Seats; }
};

}  // namespace climbing
