#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/climbing/rules/Cards.h"

/// What a set of cards is played as. The value travels as one byte with every play.
enum CardType : std::int32_t {
    CARDTYPE_INVALID = -1,
    CARDTYPE_NONE = 0,
    CARDTYPE_ONE = 1,
    CARDTYPE_TWO = 2,
    CARDTYPE_THREE = 3,
    CARDTYPE_TWOSTR = 4,    ///< A run of pairs.
    CARDTYPE_THREESTR = 5,  ///< A run of triples.
    CARDTYPE_510K = 6,
    CARDTYPE_BOMB = 7,
    CARDTYPE_BOMBSTR = 8,         ///< Reserved: no rule set produces it.
    CARDTYPE_7XI = 9,             ///< SY and TS: seven natural cards of one rank.
    CARDTYPE_8XI = 10,            ///< SY and TS: eight natural cards of one rank.
    CARDTYPE_KINGBOMB = 11,       ///< SY and TS: the four jokers.
    CARDTYPE_4510K = 12,          ///< TS: four sets of 5-10-K.
    CARDTYPE_BIGBOMB = 13,        ///< TS: seven or more of a rank with jokers, a bomb string, or more sets of 5-10-K.
    CARDTYPE_BIGBOMB_JOKER = 15,  ///< The TS table's name for a big bomb that holds a joker; never sent.
};

/// A classified play.
struct tagCARDTYPE {
    std::int32_t type = CARDTYPE_NONE;
    std::int32_t count = 0;
    climbing::Card key = 0;  ///< The card that ranks the play.
    std::uint8_t suit = 0;   ///< Of a 5-10-K, 0 when mixed; of four sets of 5-10-K, 1 when they hold no joker.
    std::uint8_t power = 0;  ///< What ranks the TS bombs against each other.

    bool isPlay() const { return type != CARDTYPE_INVALID && type != CARDTYPE_NONE; }
    bool operator==(const tagCARDTYPE&) const = default;
};

/// A joker in a run, and the point it stands for.
struct tagFakePoker {
    climbing::Card joker = 0;
    climbing::Card standsFor = 0;

    bool operator==(const tagFakePoker&) const = default;
};

/// One entry of a hint list: the cards to select.
struct tagPOKERGROUP2 {
    std::uint8_t point = 0;  ///< A card or point of the rank that leads the entry; 0 for a 5-10-K.
    std::uint8_t suit = 0;   ///< Of a 5-10-K.
    climbing::Cards cards;
};

namespace climbing {

using Substitutions = std::array<tagFakePoker, kMaxJokers>;
using HintList = std::vector<tagPOKERGROUP2>;

}  // namespace climbing

/// The run that the jokers complete, and how.
struct tagFakeType {
    climbing::Substitutions substitutions{};
    tagCARDTYPE cardType;

    bool operator==(const tagFakeType&) const = default;
};
