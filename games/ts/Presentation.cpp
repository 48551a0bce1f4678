/*
 * Gathers what the TS table shows, speaks and alerts into one constant record, from shared tables
 * and a few bomb voices of its own.
 */
#include "games/ts/Presentation.h"

#include "games/climbing/SharedPresentation.h"

using namespace climbing;

namespace {

constexpr PlayVoice kOwnVoices[]{
    {{CARDTYPE_4510K}, "bomb_4510k"},
    {{CARDTYPE_BIGBOMB}, "bomb_str"},
    {{CARDTYPE_BIGBOMB_JOKER}, "bomb_str_2"},
};
constexpr std::span<const PlayVoice> kVoices[]{kOwnVoices, special::kPlayVoices};

}  // namespace

// Constant initialization makes the record ready before any dynamic initializer runs. Its
// jokerCalledAs agrees with CDaGunTS, where jokers have the key of a three.
constinit const Presentation QXDaGunTS::kPresentation{
    .shows = special::kShows,
    .voices = kVoices,
    .alerts = special::kAlerts,
    .jokerCalledAs = 3,
    .speaksWin = false,
    .endPanel = {.verdict = EndPanelStyle::Verdict::kKindAndBonus,
                 .countsBombs = true,
                 .countsFiveTenKs = true,
                 .showsTotals = true,
                 .headings = EndPanelStyle::Headings{.won = {231, 122, 123}, .lost = {255, 255, 255}}},
};
