/*
 * Builds the SY game's presentation from the shared special tables, its own voices and an end
 * panel that counts bombs.
 */
#include "games/sy/Presentation.h"

#include "games/climbing/SharedPresentation.h"

using namespace climbing;

namespace {

// An entry ties a card count, a type and mostly a key to a clip. The key is the highest rank: six
// cards of CARDTYPE_TWOSTR with key 8 are the pairs 6-7-8 and play "twostr_678".
constexpr PlayVoice kOwnVoices[]{
    {exactly(6, CARDTYPE_TWOSTR, 8), "twostr_678"},
    {exactly(6, CARDTYPE_TWOSTR, 9), "twostr_789"},
    {exactly(6, CARDTYPE_THREESTR, 4), "threestr_34"},
    {exactly(6, CARDTYPE_THREESTR, 5), "threestr_56"},
    {exactly(6, CARDTYPE_THREESTR, 6), "threestr_56"},
    {exactly(6, CARDTYPE_THREESTR, 7), "threestr_67"},
    {exactly(6, CARDTYPE_THREESTR, 8), "threestr_78"},
    {exactly(6, CARDTYPE_THREESTR, 9), "threestr_89"},
    {exactly(6, CARDTYPE_THREESTR, 10), "threestr_910"},
    {exactly(6, CARDTYPE_THREESTR, PokerDef::kJack), "threestr_10j"},
    {exactly(6, CARDTYPE_THREESTR, PokerDef::kQueen), "threestr_jq"},
    {exactly(6, CARDTYPE_THREESTR, PokerDef::kKing), "threestr_qk"},
    {exactly(6, CARDTYPE_THREESTR, PokerDef::kAce), "threestr_ka"},
    {exactly(5, CARDTYPE_BOMB), "bomb_normal_4"},
};
// The game's own voices are listed ahead of the shared ones.
constexpr std::span<const PlayVoice> kVoices[]{kOwnVoices, special::kPlayVoices};

}  // namespace

// Jokers are called as 3 because the SY rules count them as 3s when played alone.
constinit const Presentation QXDaGunSY::kPresentation{
    .shows = special::kShows,
    .voices = kVoices,
    .alerts = special::kAlerts,
    .jokerCalledAs = 3,
    .speaksWin = false,
    .endPanel = {.verdict = EndPanelStyle::Verdict::kKindAndBonus, .countsBombs = true},
};
