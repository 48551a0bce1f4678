#pragma once

#include <optional>

#include "games/climbing/rules/CardType.h"
#include "games/climbing/rules/RankCounts.h"

/// The shapes that the rule sets are made of. Each rule set chooses which of them it knows, and in what order.
namespace climbing {

/// True when there is no natural card.
bool IsAllKing(const RankCounts& cards);

/// The highest natural card, when there is one and all of them share a rank.
std::optional<Card> IsAllEqualExceptKing(const RankCounts& cards);

/// The key of four to twelve cards of one rank, jokers filling in.
std::optional<Card> IsNormalBomb(const RankCounts& cards);

/// The four jokers.
bool IsKingBomb(const RankCounts& cards);

/// Seven, and eight, natural cards of one rank.
bool Is7XiBomb(const RankCounts& cards);
bool Is8XiBomb(const RankCounts& cards);

/// The suit of a 5-10-K that may hold so many jokers: that of its natural cards, 0 when they are mixed, and spades
/// when it has none.
std::optional<std::uint8_t> Is510KBomb(const RankCounts& cards, int maxJokers);

/// Natural runs of pairs and of triples. A run lies within 3..A.
bool IsTwoStr(const RankCounts& cards);
bool IsThreeStr(const RankCounts& cards);

/// The best run that the jokers complete: triples before pairs, then the highest top. Over a run on the table only
/// that kind of run counts. Just the type and the key of the result are set.
tagFakeType GetTypeByKing(const RankCounts& cards, int tableType);

}  // namespace climbing
