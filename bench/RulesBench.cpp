/*
 * Times the card rules: classifying 24 cards, doing the same by exhaustive search as a comparison,
 * and building hints for 2000 turns in each of four games. Read() turns the texts into cards
 * before the timed loops, so parsing is not measured. The turns come from DealTurns(), which uses
 * the game's own rules to size the hands and to name the type of the play on the table.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "tests/games/rules/CardText.h"
#include "tests/games/rules/Dealer.h"
#include "tests/games/rules/ExhaustiveSearch.h"

namespace climbing {
namespace {

constexpr std::string_view kNaturalRun = "33 44 55 66 77 88 99 TT JJ QQ KK AA";
// The same twelve pairs, with four jokers in place of a 4, a 7 and both jacks.
constexpr std::string_view kFourJokerRun = "33 4w 55 66 7w 88 99 TT WW QQ KK AA";

void Classify(benchmark::State& state, std::string_view text) {
    const RulesEngine rules = RulesOf(kMain);
    const Cards cards = Read(text);
    for (auto _ : state) benchmark::DoNotOptimize(rules.GetType(cards));
}
BENCHMARK_CAPTURE(Classify, natural24, kNaturalRun);
BENCHMARK_CAPTURE(Classify, fourJokers24, kFourJokerRun);

void ClassifyExhaustively(benchmark::State& state, std::string_view text) {
    const Cards cards = Read(text);
    for (auto _ : state) benchmark::DoNotOptimize(exhaustive::Choose(exhaustive::AllRuns(cards), CARDTYPE_NONE));
}
BENCHMARK_CAPTURE(ClassifyExhaustively, fourJokers24, kFourJokerRun)->Unit(benchmark::kMillisecond);

struct Turn {
    Cards hand;
    Cards table;
    // The type of the play in `table`, in the form that GetHints() takes.
    int declared;
};

/// Full hands against plays of every type. Every other hand is stacked, and the first is the one with the most
/// 5-10-Ks that there can be.
std::vector<Turn> DealTurns(const RulesEngine& rules) {
    constexpr std::size_t kTurns = 2000;
    // The fives, tens and kings stand near the front, eight of each, because resize() cuts from
    // the end: a smaller capacity costs the eights and sevens first.
    Cards most510Ks = Read("wwW 55555555 TTTTTTTT KKKKKKKK W 444 666 777 888");
    most510Ks.resize(rules.capacity());
    std::vector<Turn> turns{{most510Ks, Read("33"), CARDTYPE_TWO}};

    Dealer dealer;
    while (turns.size() < kTurns) {
        const Cards table = dealer.play();
        const tagCARDTYPE play = rules.GetType(table);
        // Cards that form no play are dealt again, so the loop counts turns and not deals.
        if (!play.isPlay()) continue;
        // One turn is there already, so the first dealt hand is fair, the next stacked, and so on.
        // A rejected play leaves the size alone and does not upset the order.
        const bool stacked = turns.size() % 2 == 0;
        turns.push_back(
            {stacked ? dealer.hand(rules.capacity()) : dealer.fairHand(rules.capacity()), table, play.type});
    }
    return turns;
}

/// The median and the worst turn. Each turn counts with its fastest pass, so that the worst is not the scheduler's.
void HintLists(benchmark::State& state, Game game) {
    using Clock = std::chrono::steady_clock;
    RulesEngine rules = RulesOf(game);
    const std::vector<Turn> turns = DealTurns(rules);
    // Starting from the largest duration lets the first pass set each time; later passes can then
    // just lower it.
    std::vector<Clock::duration> times(turns.size(), Clock::duration::max());
    for (auto _ : state) {
        for (std::size_t index = 0; index < turns.size(); ++index) {
            const auto& [hand, table, declared] = turns[index];
            const auto start = Clock::now();
            benchmark::DoNotOptimize(rules.GetHints(hand, table, declared));
            times[index] = std::min(times[index], Clock::now() - start);
        }
    }
    // Sorted after the last pass, since until then the index ties a time to its turn. Of 2000
    // times, index 1000 is the upper of the two middle ones.
    std::ranges::sort(times);
    using Microseconds = std::chrono::duration<double, std::micro>;
    state.counters["median_us"] = Microseconds(times[times.size() / 2]).count();
    state.counters["worst_us"] = Microseconds(times.back()).count();
}
BENCHMARK_CAPTURE(HintLists, main, kMain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HintLists, three, kThreePlayer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HintLists, sy, kSY)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HintLists, ts, kTS)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace climbing
