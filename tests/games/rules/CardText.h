#pragma once

#include <string>
#include <string_view>

#include "games/climbing/rules/CardType.h"
#include "games/main4/CDaGun4.h"
#include "games/sy/CDaGunSY.h"
#include "games/three/CDaGong3.h"
#include "games/ts/CDaGunTS.h"

/// Cards as text: "A23456789TJQK" are the points, "w" and "W" the small and the big joker. A point may be followed by
/// its suit, "d", "c", "h" or "s"; without one it is a diamond. Spaces mean nothing.
namespace climbing {

inline constexpr std::string_view kPointLetters = "A23456789TJQKwW";
inline constexpr std::string_view kSuitLetters = "dchs";

inline Cards Read(std::string_view text) {
    Cards cards;
    for (char letter : text) {
        if (letter == 'w' || letter == 'W') {
            cards.push_back(letter == 'w' ? PokerDef::kSmallJoker : PokerDef::kBigJoker);
        } else if (const auto suit = kSuitLetters.find(letter); suit != text.npos) {
            cards.back() += suit * PokerDef::kCardsPerSuit;
        } else if (letter != ' ') {
            cards.push_back(kPointLetters.find(letter) + 1);
        }
    }
    return cards;
}

inline std::string Write(CardSpan cards) {
    std::string text;
    for (Card card : cards) {
        text += kPointLetters.at(PokerDef::GetCardPoint(card) - 1);
        if (const int suit = PokerDef::GetCardSuit(card); suit > PokerDef::kDiamonds) text += kSuitLetters[suit - 1];
    }
    return text;
}

/// The entries of a hint list, with spaces between them.
inline std::string Write(const HintList& hints) {
    std::string text;
    for (const tagPOKERGROUP2& hint : hints) text += (text.empty() ? "" : " ") + Write(hint.cards);
    return text;
}

enum Game { kMain, kThreePlayer, kSY, kTS };
inline constexpr Game kGames[] = {kMain, kThreePlayer, kSY, kTS};

inline RulesEngine RulesOf(Game game) {
    const RulesEngine engines[] = {QXDaGun4::CDaGun4(), CDaGong3(), QXDaGunSY::CDaGunSY(), QXDaGunTS::CDaGunTS()};
    return engines[game];
}

}  // namespace climbing
