/*
 * Holds the three functions that make up the TS rules, which the constructor at the end plugs into
 * the shared RulesEngine. ClassifyBomb gives a bomb its type, its key card and, for the special
 * ones, a power. Beats picks a rule by the type on the table and mostly compares power first and
 * key second. Suggest lists possible answers by the same table types. Power is the scale that they
 * share, so a change to it in one function has to be carried through the others.
 */
#include "games/ts/CDaGunTS.h"

#include "games/climbing/rules/BombStrings.h"
#include "games/climbing/rules/Hints.h"
#include "games/climbing/rules/Patterns.h"

namespace QXDaGunTS {
namespace {

using namespace climbing;

constexpr int kLargestOrdinaryBomb = kSmallestBigBomb - 1;
constexpr int kSevenPower = 2;
constexpr int kEightPower = 4;
/// The king bomb has no power of its own, but beats the big bombs up to this one.
constexpr int kKingBombReach = 4;

tagCARDTYPE Bomb(CardType type, Card key, int power = 0) {
    return {.type = type, .key = key, .power = static_cast<std::uint8_t>(power)};
}

// The order of the tests decides the type. Seven and eight of a kind are asked for before
// IsNormalBomb, so that they keep their own types and fixed powers and are not taken for big
// bombs.
std::optional<tagCARDTYPE> ClassifyBomb(const RankCounts& cards) {
    if (IsKingBomb(cards)) return Bomb(CARDTYPE_KINGBOMB, cards.highestCard());
    if (Is7XiBomb(cards)) return Bomb(CARDTYPE_7XI, cards.firstOf(cards.lowestRank()), kSevenPower);
    if (Is8XiBomb(cards)) return Bomb(CARDTYPE_8XI, cards.firstOf(cards.lowestRank()), kEightPower);
    if (const auto key = IsNormalBomb(cards)) {
        if (cards.total() <= kLargestOrdinaryBomb) return Bomb(CARDTYPE_BOMB, *key);
        return Bomb(CARDTYPE_BIGBOMB, *key, BigBombPower(cards.total()));
    }
    if (Is510KBomb_num(cards, kFewest510KSets)) {
        tagCARDTYPE sets = Bomb(CARDTYPE_4510K, PointOf(kKing), SetsPower(kFewest510KSets, cards.jokers() > 0));
        // The suit serves as a flag here: 1 for sets without a joker, 0 for sets with one. The key
        // is the king in both cases, so two such bombs differ in power alone.
        sets.suit = cards.jokers() == 0;
        return sets;
    }
    if (const auto string = IsGongLong(cards)) return Bomb(CARDTYPE_BIGBOMB, string->key, string->power);
    return std::nullopt;
}

// Against power 4 with a nine as key, power 5 wins with any key, power 4 wins with a ten, and
// power 3 loses whatever its key.
bool Overpowers(const tagCARDTYPE& table, int power, Card key) {
    return power > table.power || (power == table.power && IsHigher(key, table.key));
}

bool Beats(const tagCARDTYPE& table, const tagCARDTYPE& mine) {
    // This is a range test on CardType, so the order of that enum is part of the rule. The king
    // bomb is kept out of byPower, having no power to compare, and is named case by case below.
    const bool special = mine.type >= CARDTYPE_7XI && mine.type <= CARDTYPE_BIGBOMB;
    const bool anyBomb = special || mine.type == CARDTYPE_BOMB;
    const bool kingBomb = mine.type == CARDTYPE_KINGBOMB;
    const bool byPower = special && !kingBomb && Overpowers(table, mine.power, mine.key);
    switch (table.type) {
        case CARDTYPE_NONE: return special || mine.type <= CARDTYPE_BOMB;
        case CARDTYPE_510K: return anyBomb || (mine.type == CARDTYPE_510K && mine.suit > table.suit);
        case CARDTYPE_BOMB: return special || IsBiggerBomb(table, mine);
        case CARDTYPE_7XI: return kingBomb || byPower || mine.type == CARDTYPE_8XI;
        case CARDTYPE_8XI: return kingBomb || (byPower && mine.type != CARDTYPE_7XI);
        // This mirrors the big bomb case below: a big bomb of power 4 loses to the king bomb, and
        // one of power 5 beats it.
        case CARDTYPE_KINGBOMB: return mine.type == CARDTYPE_BIGBOMB && mine.power > kKingBombReach;
        case CARDTYPE_4510K: return kingBomb || byPower;
        case CARDTYPE_BIGBOMB: return byPower || (kingBomb && table.power <= kKingBombReach);
        default: return anyBomb || mine.type == CARDTYPE_510K || IsHigherOfSameShape(table, mine);
    }
}

HintList KingBomb(const HandGroups& hand) {
    if (hand.jokerCount() != kMaxJokers) return {};
    return {{PokerDef::kBigJokerPoint, 0, Concatenate({hand.jokers()})}};
}

/// The big bombs that overpower `table`; by default, all of them.
HintList BigBombs(const HandGroups& hand, const tagCARDTYPE& table = {}) {
    HintList hints;
    for (tagBOMBSTR& bomb : GetAllGL(hand)) {
        if (Overpowers(table, bomb.power, bomb.key)) hints.push_back({bomb.key, 0, std::move(bomb.cards)});
    }
    return hints;
}

/// The bombs that beat an ordinary bomb of `count` cards, from the ordinary ones up to the king bomb.
HintList BombsOver(const HandGroups& hand, Card key, int count) {
    HintList withJokers = GetCombineBomb(hand, key, count);
    // With jokers added a bomb can grow past the ordinary size, where it counts as a big bomb.
    // Such hints are dropped, as BigBombs adds the big ones to the list below.
    std::erase_if(withJokers, [](const auto& hint) { return hint.cards.size() > kLargestOrdinaryBomb; });
    return Join(GetNaturalBombs(hand, kSmallestBomb, kLargestOrdinaryBomb, key, count), std::move(withJokers),
                GetNaturalBombs(hand, 7, 7), BigBombs(hand), GetNaturalBombs(hand, 8, 8), KingBomb(hand));
}

HintList OverFourSets(const HandGroups& hand, int power) {
    const tagCARDTYPE sets = Bomb(CARDTYPE_4510K, PointOf(kKing), power);
    // Eights have power 4 themselves. Against sets of that power the key decides, so only eights
    // above the king are asked for; at another power the key is 0 and sets no floor.
    const Card eightsAbove = power == kEightPower ? sets.key : 0;
    return Join(KingBomb(hand), GetNaturalBombs(hand, 8, 8, eightsAbove, 8), BigBombs(hand, sets));
}

/// Against a big bomb the sevens, the eights and the king bomb are all listed: the engine drops the weak ones.
HintList Suggest(const HandGroups& hand, const tagCARDTYPE& table) {
    constexpr int kNaturalOnly = 0;
    if (IsPlain(table.type)) {
        return Join(GetSameType(hand, table), GetAllCombineK105(hand, kAnySuit, kNaturalOnly, 1),
                    BombsOver(hand, 0, kSmallestBomb));
    }
    switch (table.type) {
        case CARDTYPE_510K:
            return Join(GetAllCombineK105(hand, table.suit, kNaturalOnly), BombsOver(hand, 0, kSmallestBomb));
        case CARDTYPE_BOMB: return BombsOver(hand, table.key, table.count);
        case CARDTYPE_7XI:
            return Join(GetNaturalBombs(hand, 7, 8, table.key, 7), KingBomb(hand), BigBombs(hand, table));
        case CARDTYPE_8XI:
            return Join(GetNaturalBombs(hand, 8, 8, table.key, 8), KingBomb(hand), BigBombs(hand, table));
        // A bomb of power 5 with key 0 serves as the threshold. Overpowers then lets through power
        // 5 with any real key and everything above, which agrees with the test for a power over 4
        // in Beats.
        case CARDTYPE_KINGBOMB: return BigBombs(hand, Bomb(CARDTYPE_BIGBOMB, 0, kKingBombReach + 1));
        case CARDTYPE_4510K: return OverFourSets(hand, table.power);
        case CARDTYPE_BIGBOMB:
            return Join(BigBombs(hand, table), GetNaturalBombs(hand, 8, 8), KingBomb(hand),
                        GetNaturalBombs(hand, 7, 7));
        default: return {};
    }
}

}  // namespace

CDaGunTS::CDaGunTS()
    : RulesEngine({.capacity = kCapacity,
                   .jokerKey = PointOf(kThree),
                   .maxJokersIn510K = 1,
                   .kingBombMayLead = true,
                   .classifyBomb = ClassifyBomb,
                   .beats = Beats,
                   .suggest = Suggest}) {}

}  // namespace QXDaGunTS
