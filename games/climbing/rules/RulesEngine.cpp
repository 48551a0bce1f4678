#include "games/climbing/rules/RulesEngine.h"

#include <algorithm>

#include "games/climbing/rules/Hints.h"
#include "games/climbing/rules/Patterns.h"

namespace climbing {

int RulesEngine::GetCardNum(CardSpan cards) const {
    return static_cast<int>(std::ranges::count_if(withinCapacity(cards), IsRanked));
}

tagCARDTYPE RulesEngine::GetType(CardSpan cards, int tableType, Substitutions* fakeOut) const {
    const RankCounts counts(cards);
    if (counts.total() == 0) return {};
    if (counts.total() > capacity()) return {CARDTYPE_INVALID, capacity(), counts.highestCard()};

    tagCARDTYPE play = counts.total() < kSmallestBomb ? classifyFew(counts) : classifyMany(counts, tableType, fakeOut);
    play.count = counts.total();
    return play;
}

bool RulesEngine::Compare(const tagCARDTYPE& table, const tagCARDTYPE& mine) const {
    return table.type != CARDTYPE_INVALID && mine.isPlay() && m_rules.beats(table, mine);
}

int RulesEngine::CanOut(CardSpan tableCards, CardSpan myCards, int declaredType, Substitutions* fakeOut) const {
    const tagCARDTYPE mine = GetType(myCards, declaredType, fakeOut);
    const bool allowed = GetCardNum(tableCards) == 0
                             ? mine.isPlay() && (mine.type != CARDTYPE_KINGBOMB || m_rules.kingBombMayLead)
                             : Compare(playToBeat(tableCards, declaredType), mine);
    return allowed ? mine.type : CARDTYPE_NONE;
}

void RulesEngine::GetGroupType(CardSpan hand) {
    m_hand = HandGroups(withinCapacity(hand));
}

HintList RulesEngine::BeepFirstCardOut() const {
    return GetLeadHint(m_hand);
}

// A shape found by the searches can turn out as something else: two pairs made of four jokers are a king bomb in SY.
// Such a hint would make the hint button pass the turn.
HintList RulesEngine::BeepCardOut(CardSpan tableCards, int declaredType) const {
    const tagCARDTYPE table = playToBeat(tableCards, declaredType);
    HintList hints = m_rules.suggest(m_hand, table);
    std::erase_if(hints, [&](const auto& hint) { return !Compare(table, GetType(hint.cards, declaredType)); });
    return hints;
}

HintList RulesEngine::GetHints(CardSpan hand, CardSpan tableCards, int declaredType) {
    GetGroupType(hand);
    return GetCardNum(tableCards) == 0 ? BeepFirstCardOut() : BeepCardOut(tableCards, declaredType);
}

CardSpan RulesEngine::withinCapacity(CardSpan cards) const {
    return cards.first(std::min<std::size_t>(cards.size(), capacity()));
}

// The types of a single, a pair and a triple are their numbers of cards.
tagCARDTYPE RulesEngine::classifyFew(const RankCounts& cards) const {
    if (const auto suit = Is510KBomb(cards, m_rules.maxJokersIn510K)) {
        return {.type = CARDTYPE_510K, .key = cards.highestCard(), .suit = *suit};
    }
    if (const auto key = IsAllKing(cards) ? m_rules.jokerKey : IsAllEqualExceptKing(cards)) {
        return {.type = cards.total(), .key = *key};
    }
    return {.type = CARDTYPE_INVALID, .key = cards.highestCard()};
}

tagCARDTYPE RulesEngine::classifyMany(const RankCounts& cards, int tableType, Substitutions* fakeOut) const {
    if (const auto bomb = m_rules.classifyBomb(cards)) return *bomb;
    if (cards.jokers() > 0) {
        const tagFakeType run = GetTypeByKing(cards, tableType);
        if (fakeOut) *fakeOut = run.substitutions;
        return run.cardType;
    }
    const CardType type = IsTwoStr(cards) ? CARDTYPE_TWOSTR : IsThreeStr(cards) ? CARDTYPE_THREESTR : CARDTYPE_INVALID;
    return {.type = type, .key = cards.highestCard()};
}

// The servers read the table cards as if they had been led, and only then give them the declared type. So a run of
// pairs whose jokers could also make triples has the key of the triples.
tagCARDTYPE RulesEngine::playToBeat(CardSpan tableCards, int declaredType) const {
    tagCARDTYPE table = GetType(tableCards);
    table.type = declaredType;
    return table;
}

}  // namespace climbing
