#pragma once

#include <algorithm>
#include <vector>

#include "games/climbing/rules/CardType.h"

/// The joker search by its definition: try every point for every joker. `GetTypeByKing` is held against it, for its
/// answers in the tests and for its speed in the benchmark.
namespace climbing::exhaustive {

/// The natural cards of one rank.
struct tagPOKERGROUP {
    int level;
    Cards cards;
};

inline bool IsRun(const Cards& cards, std::size_t width, std::size_t mostCards) {
    if (cards.size() % width != 0 || cards.size() < 2 * width || cards.size() > mostCards) return false;
    std::vector<tagPOKERGROUP> groups;
    for (int level = GetCardLevel(PointOf(kThree)); level <= GetCardLevel(PointOf(kAce)); ++level) {
        tagPOKERGROUP group{level, {}};
        for (Card card : cards) {
            if (GetCardLevel(card) == level) group.cards.push_back(card);
        }
        if (group.cards.size() == width) groups.push_back(group);
    }
    return groups.size() * width == cards.size() &&
           groups.back().level - groups.front().level + 1 == std::ssize(groups);
}

/// Every run that the jokers can complete; the first joker's point varies slowest.
inline std::vector<tagFakeType> AllRuns(Cards cards) {
    SortByIndex(cards, true);
    const int jokers = GetKingNum(cards);
    int assignments = 1;
    for (int joker = 0; joker < jokers; ++joker) assignments *= kRankCount;

    std::vector<tagFakeType> runs;
    for (int assignment = 0; jokers > 0 && assignment < assignments; ++assignment) {
        tagFakeType run;
        Cards trial = cards;
        for (int joker = jokers - 1, rest = assignment; joker >= 0; --joker, rest /= kRankCount) {
            Card& place = trial[trial.size() - jokers + joker];
            run.substitutions[joker] = {place, static_cast<Card>(rest % kRankCount + 1)};
            place = run.substitutions[joker].standsFor;
        }
        SortByIndex(trial, true);
        run.cardType.key = trial.back();
        run.cardType.type = IsRun(trial, 2, 24)   ? CARDTYPE_TWOSTR
                            : IsRun(trial, 3, 27) ? CARDTYPE_THREESTR
                                                  : CARDTYPE_NONE;
        if (run.cardType.isPlay()) runs.push_back(run);
    }
    return runs;
}

/// The highest type, then the highest top, then the earliest found.
inline tagFakeType Choose(std::vector<tagFakeType> runs, int tableType) {
    if (tableType == CARDTYPE_TWOSTR || tableType == CARDTYPE_THREESTR) {
        std::erase_if(runs, [&](const tagFakeType& run) { return run.cardType.type != tableType; });
    }
    if (runs.empty()) return {.cardType = {.type = CARDTYPE_INVALID}};
    return *std::ranges::max_element(runs, std::less{}, [](const tagFakeType& run) {
        return std::pair(run.cardType.type, GetCardLevel(run.cardType.key));
    });
}

}  // namespace climbing::exhaustive
