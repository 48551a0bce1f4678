#pragma once

#include <optional>

#include "games/climbing/rules/HandGroups.h"
#include "games/climbing/rules/RankCounts.h"

/// A big bomb that a hand could play.
struct tagBOMBSTR {
    std::uint8_t power = 0;
    climbing::Card key = 0;
    climbing::Cards cards;
};

/// The big bombs of the TS rules. A bomb string is two to six consecutive ranks, four to eight cards of each, and may
/// pass from K over A and 2 back to 3. Jokers fill in, at the price of half the power.
namespace climbing {

inline constexpr int kShortestString = 2;
inline constexpr int kLongestString = 6;
inline constexpr int kFewest510KSets = 4;
inline constexpr int kSmallestBigBomb = 7;

/// The power of a bomb string; 0 when there is no string of that shape.
int StringPower(int ranks, int perRank, bool withJokers);

/// The power of four to eight sets of 5-10-K, which count as a string of three ranks.
int SetsPower(int sets, bool withJokers);

/// The power of seven to twelve cards of one rank, jokers among them.
int BigBombPower(int cards);

/// Whether the cards are so many sets of 5-10-K.
bool Is510KBomb_num(const RankCounts& cards, int sets);

struct BombRating {
    Card key;
    std::uint8_t power;
};

/// Rates a bomb string, or five to eight sets of 5-10-K.
std::optional<BombRating> IsGongLong(const RankCounts& cards);

/// Every big bomb of a hand: its strings, then its sets of 5-10-K, then its groups topped up with jokers. Some stand
/// in the list several times, as they do in the servers' lists.
std::vector<tagBOMBSTR> GetAllGL(const HandGroups& hand);

}  // namespace climbing
