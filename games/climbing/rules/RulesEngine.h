#pragma once

#include "games/climbing/rules/CardType.h"
#include "games/climbing/rules/HandGroups.h"
#include "games/climbing/rules/RuleSet.h"

namespace climbing {

/// Classifies, compares and suggests plays under one rule set.
///
/// `CDaGun4`, `CDaGong3`, `CDaGunSY` and `CDaGunTS` only choose the rule set and add no state, so any of them may be
/// kept by value as a `RulesEngine`. Cards may come in any order and in zero-padded buffers, and any bytes are safe.
class RulesEngine {
public:
    explicit RulesEngine(const RuleSet& rules) : m_rules(rules) {}

    /// The most cards in a hand.
    int capacity() const { return m_rules.capacity; }

    /// The number of cards in a buffer, of which no more than a hand's capacity is looked at.
    int GetCardNum(CardSpan cards) const;

    /// What the cards are. `tableType` is the type to beat: it only settles which run the jokers make, and then
    /// `fakeOut` receives what they stand for.
    tagCARDTYPE GetType(CardSpan cards, int tableType = CARDTYPE_NONE, Substitutions* fakeOut = nullptr) const;

    /// Whether `mine` beats `table`.
    bool Compare(const tagCARDTYPE& table, const tagCARDTYPE& mine) const;

    /// The type as which `myCards` may be played, or `CARDTYPE_NONE` when they may not. `declaredType` is the type
    /// that came with the table cards. No table cards means a free lead.
    int CanOut(CardSpan tableCards, CardSpan myCards, int declaredType, Substitutions* fakeOut = nullptr) const;

    /// Takes the hand that the next two operations search.
    void GetGroupType(CardSpan hand);

    /// The one suggestion for a lead; none for an empty hand.
    HintList BeepFirstCardOut() const;

    /// The suggestions against the table, in order. `CanOut` accepts every one of them.
    HintList BeepCardOut(CardSpan tableCards, int declaredType) const;

    /// The three above in one: what the hint button offers from this hand.
    HintList GetHints(CardSpan hand, CardSpan tableCards, int declaredType);

private:
    CardSpan withinCapacity(CardSpan cards) const;
    tagCARDTYPE classifyFew(const RankCounts& cards) const;
    tagCARDTYPE classifyMany(const RankCounts& cards, int tableType, Substitutions* fakeOut) const;
    tagCARDTYPE playToBeat(CardSpan tableCards, int declaredType) const;

    RuleSet m_rules;
    HandGroups m_hand;
};

}  // namespace climbing
