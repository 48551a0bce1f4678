// Selections into the four rule sets. An input is the declared type, the number of cards on the table and the number
// selected, a byte each; then those cards, and the rest is a hand.

#include <algorithm>

#include "games/main4/CDaGun4.h"
#include "games/sy/CDaGunSY.h"
#include "games/three/CDaGong3.h"
#include "games/ts/CDaGunTS.h"
#include "tests/fuzz/Targets.h"

namespace fuzz {
namespace {

using namespace climbing;

// Moves cards off the front of the input. When fewer than `count` are left it takes those, and the
// prefix removed is what was taken, as removing more than there is would be undefined.
Cards take(std::string_view& input, std::size_t count) {
    const std::string_view taken = input.substr(0, count);
    input.remove_prefix(taken.size());
    return {taken.begin(), taken.end()};
}

// Works on sorted copies, which std::includes needs. Duplicates count: a hand with one card of a
// value does not contain two of it.
bool isPartOf(Cards part, Cards whole) {
    std::sort(part.begin(), part.end());
    std::sort(whole.begin(), whole.end());
    return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

void checkSorting(const Cards& hand) {
    Cards sorted = hand;
    // The parity of the hand's size picks the flag, so both values get tried without a byte of
    // input for it.
    SortByIndex(sorted, hand.size() % 2 == 0);
    SortByType(sorted);
    require(isPartOf(hand, sorted), "sorting keeps every card");
}

void checkRules(RulesEngine rules, int declared, const Cards& table, const Cards& selection, const Cards& hand) {
    const Cards reversed(selection.rbegin(), selection.rend());
    const int type = rules.CanOut(table, selection, declared);
    // Too many cards, or bytes that are no card, still go through CanOut, but its answer for them
    // need not be independent of order.
    if (std::ssize(selection) <= rules.capacity() && std::ranges::all_of(selection, PokerDef::IsCard)) {
        require(type == rules.CanOut(table, reversed, declared), "the order of a selection does not count");
    }
    const tagCARDTYPE play = rules.GetType(selection, declared);
    // The result is dropped; the call is there to run the comparison on whatever types came out.
    rules.Compare(rules.GetType(table, declared), play);

    for (const tagPOKERGROUP2& hint : rules.GetHints(hand, table, declared)) {
        require(isPartOf(hint.cards, hand), "a hint comes from the hand");
        require(rules.CanOut(table, hint.cards, declared) != CARDTYPE_NONE, "a hint may be played");
    }
}

void trySelection(std::string_view input) {
    const Cards head = take(input, 3);
    if (head.size() < 3) return;
    // With a head of 0, 2, 3 and ten more bytes, two cards lie on the table, three are selected
    // and five form the hand.
    const Cards table = take(input, head[1]);
    const Cards selection = take(input, head[2]);
    const Cards hand = take(input, input.size());

    checkSorting(hand);
    const RulesEngine all[] = {QXDaGun4::CDaGun4(), CDaGong3(), QXDaGunSY::CDaGunSY(), QXDaGunTS::CDaGunTS()};
    for (const RulesEngine& rules : all) checkRules(rules, head[0], table, selection, hand);
}

}  // namespace

Target makeRulesTarget() {
    return trySelection;
}

}  // namespace fuzz
