/*
 * Holds the rows that link plays to shows, voices and alert names, in one set for the plain rules
 * and one for those with special bombs. Presentation::showOf and voiceOf take the first row that
 * fits, so the order of rows is part of their meaning: a row narrowed by count, key point or suit
 * must stand before the general row of its type.
 */
#pragma once

// The tables that more than one game's `Presentation` is made of.

#include "games/climbing/Presentation.h"

namespace climbing {

/// Of the main rules, which the three-player game has too.
namespace plain {

// moreThan is strict: a BOMB with a count of 5 gets PlayBomb, while one of 4 has no show and only
// its voice.
inline constexpr PlayShow kShows[]{
    {{CARDTYPE_TWOSTR}, PlayGunDao},  {moreThan(5, CARDTYPE_THREESTR), PlayAirPlane},
    {{CARDTYPE_510K}, Play510k},      {moreThan(4, CARDTYPE_BOMB), PlayBomb},
    {{CARDTYPE_BOMBSTR}, PlayYaobai}, {{CARDTYPE_7XI}, PlayYaobai},
    {{CARDTYPE_8XI}, PlayYaobai},
};

// The kNoSuit row must precede the general 510K row, which would otherwise hide it. BOMBSTR, 7XI
// and 8XI have a show but no voice here.
inline constexpr PlayVoice kPlayVoices[]{
    {{CARDTYPE_TWOSTR}, "twostr"},
    {{CARDTYPE_THREESTR}, "threestr"},
    {fiveTenKOf(PokerDef::kNoSuit), "bomb_k105_2"},
    {{CARDTYPE_510K}, "bomb_k105_1"},
    {exactly(4, CARDTYPE_BOMB), "bomb_normal_4"},
    {{CARDTYPE_BOMB}, "bomb_more"},
};
// A list of tables, since voiceOf tries several in order; a table placed ahead of kPlayVoices
// overrides its rows.
inline constexpr std::span<const PlayVoice> kVoices[]{kPlayVoices};

inline constexpr AlertVoice kAlerts[]{{AlertKind::kChadi, "chadi"}};

}  // namespace plain

/// Of the rules that know special bombs: SY and TS.
namespace special {

// CARDTYPE_BIGBOMB_JOKER needs its own row, because PlayEffects turns a big bomb with jokers into
// that type before the lookup.
inline constexpr PlayShow kShows[]{
    {{CARDTYPE_TWOSTR}, PlayGunDao},
    {moreThan(8, CARDTYPE_THREESTR), PlayAirPlane},
    {exactly(6, CARDTYPE_THREESTR), PlayHema},
    {{CARDTYPE_510K}, Play510k},
    {moreThan(4, CARDTYPE_BOMB), PlayBomb},
    {{CARDTYPE_BOMBSTR}, PlayYaobai},
    {{CARDTYPE_BIGBOMB}, PlayYaobai},
    {{CARDTYPE_BIGBOMB_JOKER}, PlayYaobai},
    {{CARDTYPE_7XI}, PlayRocket},
    {{CARDTYPE_8XI}, PlayRocket},
    {{CARDTYPE_KINGBOMB}, PlayRocket},
};

// The key point of a two-pair run is that of its higher pair: count 4 with key point 8 is
// "twostr_78". A run with a count of 6 and the same key fits none of these rows and falls through
// to "twostr".
inline constexpr PlayVoice kPlayVoices[]{
    {exactly(4, CARDTYPE_TWOSTR, 4), "twostr_34"},
    {exactly(4, CARDTYPE_TWOSTR, 5), "twostr_45"},
    {exactly(4, CARDTYPE_TWOSTR, 6), "twostr_56"},
    {exactly(4, CARDTYPE_TWOSTR, 7), "twostr_67"},
    {exactly(4, CARDTYPE_TWOSTR, 8), "twostr_78"},
    {exactly(4, CARDTYPE_TWOSTR, 9), "twostr_89"},
    {exactly(4, CARDTYPE_TWOSTR, 10), "twostr_910"},
    {exactly(4, CARDTYPE_TWOSTR, PokerDef::kJack), "twostr_10j"},
    {exactly(4, CARDTYPE_TWOSTR, PokerDef::kQueen), "twostr_jq"},
    {exactly(4, CARDTYPE_TWOSTR, PokerDef::kKing), "twostr_qk"},
    {exactly(4, CARDTYPE_TWOSTR, PokerDef::kAce), "twostr_ka"},
    {{CARDTYPE_TWOSTR}, "twostr"},
    {{CARDTYPE_THREESTR}, "threestr_1"},
    {fiveTenKOf(PokerDef::kDiamonds), "bomb_fangk105"},
    {fiveTenKOf(PokerDef::kClubs), "bomb_meik105"},
    {fiveTenKOf(PokerDef::kHearts), "bomb_hongk105"},
    {fiveTenKOf(PokerDef::kSpades), "bomb_heik105"},
    {{CARDTYPE_510K}, "bomb_k105_2"},
    {exactly(4, CARDTYPE_BOMB), "bomb_normal_4"},
    {{CARDTYPE_BOMB}, "bomb_more"},
    {{CARDTYPE_BOMBSTR}, "bomb_str"},
    {{CARDTYPE_7XI}, "bomb_7xi"},
    {{CARDTYPE_8XI}, "bomb_8xi"},
    {{CARDTYPE_KINGBOMB}, "bomb_kingbomb"},
};

// Each kind occurs once, so the order does not matter here. A kind without a row stays silent.
inline constexpr AlertVoice kAlerts[]{
    {AlertKind::kKingBomb, "bomb_kingbomb_beep"},
    {AlertKind::kEightOfAKind, "bomb_8xi_beep"},
    {AlertKind::kSevenOfAKind, "bomb_7xi_beep"},
    {AlertKind::kChadi, "chadi"},
};

}  // namespace special

}  // namespace climbing
