#pragma once

// How one climbing game looks and sounds, as data. Each game has one `Presentation`.

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Geometry.h"
#include "games/climbing/Messages.h"
#include "games/climbing/Shows.h"
#include "games/climbing/rules/CardType.h"

namespace climbing {

/// Which plays a row of a table is about. In every table the first row that fits is taken.
struct PlayPattern {
    static constexpr int kAny = -1;

    CardType type;
    int fewest = 0;
    int most = std::numeric_limits<int>::max();
    int keyPoint = kAny;
    int suit = kAny;

    constexpr bool fits(const tagCARDTYPE& play) const {
        return play.type == type && play.count >= fewest && play.count <= most &&
               (keyPoint == kAny || keyPoint == PokerDef::GetCardPoint(play.key)) &&
               (suit == kAny || suit == play.suit);
    }
};

constexpr PlayPattern exactly(int count, CardType type, int keyPoint = PlayPattern::kAny) {
    return {.type = type, .fewest = count, .most = count, .keyPoint = keyPoint};
}

constexpr PlayPattern moreThan(int count, CardType type) {
    return {.type = type, .fewest = count + 1};
}

constexpr PlayPattern fiveTenKOf(PokerDef::Suit suit) {
    return {.type = CARDTYPE_510K, .suit = suit};
}

struct PlayShow {
    PlayPattern plays;
    Show show;
};

struct PlayVoice {
    PlayPattern plays;
    std::string_view name;
};

struct AlertVoice {
    AlertKind kind;
    std::string_view name;
};

/// What sets one game's end panel apart.
struct EndPanelStyle {
    /// What "text_endFanShu" says of a hand that was played to its end.
    enum class Verdict { kMultiple, kKindAndBonus };
    /// The colours of the headings, after a win and after a loss.
    struct Headings {
        engine::Color won;
        engine::Color lost;
    };

    int ranAwayKind = 3;
    bool showsEveryKind = false;  ///< and not only the kinds 1 to 3
    Verdict verdict = Verdict::kMultiple;
    bool countsBombs = false;
    bool countsFiveTenKs = false;
    bool showsTotals = false;  ///< the running totals, in place of this hand's scores
    bool matchesCloseButton = false;
    std::optional<Headings> headings{};
};

struct Presentation {
    std::span<const PlayShow> shows;
    /// Beyond singles, pairs and triples, which every game calls by their point. The tables are tried in order.
    std::span<const std::span<const PlayVoice>> voices;
    std::span<const AlertVoice> alerts;
    int jokerCalledAs = 2;  ///< the point that is called when the key card is a joker
    bool speaksWin = true;  ///< the winner's voice, in place of a fanfare

    EndPanelStyle endPanel{};

    std::optional<Show> showOf(const tagCARDTYPE& play) const;
    /// Empty for a play that is not called.
    std::string voiceOf(const tagCARDTYPE& play) const;
};

}  // namespace climbing
