#pragma once

// The fields of which the climbing games' records are made.

#include <optional>
#include <vector>

#include "runtime/util/Record.h"

namespace climbing {

enum class Phase : std::uint8_t { kNone = 0, kRoar = 1, kPlay = 2 };

/// A phase that travels in four bytes.
struct WidePhase {
    std::int32_t number = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.number); }
    constexpr WidePhase(Phase phase = Phase::kNone) : number(static_cast<std::int32_t>(phase)) {}

    /// None for a number that is no phase.
    constexpr std::optional<Phase> get() const {
        if (number < 0 || number > static_cast<std::int32_t>(Phase::kPlay)) return std::nullopt;
        return static_cast<Phase>(number);
    }
};

/// A chair or nobody. It travels as the chair plus one; whatever is no chair of the table reads as nobody.
template <int Seats>
struct OptionalChair {
    std::uint8_t plusOne = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.plusOne); }
    constexpr OptionalChair() = default;
    constexpr OptionalChair(int chair) : plusOne(static_cast<std::uint8_t>(chair + 1)) {}
    constexpr OptionalChair(std::optional<int> chair) : OptionalChair(chair.value_or(-1)) {}

    constexpr std::optional<int> get() const {
        if (plusOne == 0 || plusOne > Seats) return std::nullopt;
        return plusOne - 1;
    }
};

/// N places for cards, the empty ones 0. Whatever is no card reads as an empty place.
template <std::size_t N>
struct CardPlaces {
    static constexpr std::uint8_t kHighestCard = 54;
    static constexpr bool isCard(std::uint8_t byte) { return byte >= 1 && byte <= kHighestCard; }

    std::array<std::uint8_t, N> places{};

    static constexpr void fields(auto& self, auto&& io) { io(self.places); }
    constexpr CardPlaces() = default;
    CardPlaces(const std::vector<std::uint8_t>& cards) {
        std::copy_n(cards.begin(), std::min(cards.size(), N), places.begin());
    }

    /// The cards among the first `count` places.
    std::vector<std::uint8_t> get(std::size_t count = N) const {
        std::vector<std::uint8_t> cards(places.begin(), places.begin() + std::min(count, N));
        std::erase_if(cards, [](std::uint8_t byte) { return !isCard(byte); });
        return cards;
    }
};

/// A count and, straight after it, N places.
template <std::size_t N>
struct CountedCards {
    std::uint8_t count = 0;
    CardPlaces<N> places;

    static constexpr void fields(auto& self, auto&& io) { io(self.count, self.places); }
    constexpr CountedCards() = default;
    CountedCards(const std::vector<std::uint8_t>& cards)
        : count(static_cast<std::uint8_t>(std::min(cards.size(), N))), places(cards) {}

    std::vector<std::uint8_t> get() const { return places.get(count); }
};

/// What one chair won or lost in a hand.
struct HandScore {
    std::int32_t score = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.score, unused<4>); }
};

}  // namespace climbing
