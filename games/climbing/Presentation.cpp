/*
 * Looks a rated play up in one game's tables, where the first fitting row wins and no row means no
 * show or no voice.
 */
#include "games/climbing/Presentation.h"

#include <array>

namespace climbing {

std::optional<Show> Presentation::showOf(const tagCARDTYPE& play) const {
    for (const PlayShow& row : shows) {
        if (row.plays.fits(play)) return row.show;
    }
    return std::nullopt;
}

std::string Presentation::voiceOf(const tagCARDTYPE& play) const {
    if (play.type >= CARDTYPE_ONE && play.type <= CARDTYPE_THREE) {
        constexpr std::array kPrefixes{"one_", "two_", "three_"};
        const int point = IsKing(play.key) ? jokerCalledAs : PokerDef::GetCardPoint(play.key);
        // The three types must have consecutive values, as they index the prefixes: CARDTYPE_ONE +
        // 1 with point 8 gives "two_8".
        return kPrefixes[play.type - CARDTYPE_ONE] + std::to_string(point);
    }
    for (std::span<const PlayVoice> table : voices) {
        for (const PlayVoice& row : table) {
            if (row.plays.fits(play)) return std::string(row.name);
        }
    }
    return {};
}

}  // namespace climbing
