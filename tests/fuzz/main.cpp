// One libFuzzer program for all targets: fuzz --target=NAME [libFuzzer's arguments]. scripts/fuzz runs it.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "engine/base/Log.h"
#include "runtime/session/GameKinds.h"
#include "tests/fuzz/Mutator.h"
#include "tests/fuzz/Targets.h"

namespace fuzz {
namespace {

struct Choice {
    std::string_view argument;
    Target (*make)();
    bool readsScripts;
};

// The lambdas capture nothing and so convert to the plain pointers in `make`; no target is built
// before one is chosen.
constexpr Choice kChoices[] = {
    {"--target=frames", makeFramesTarget, true},
    {"--target=rules", makeRulesTarget, false},
    {"--target=sheets", makeSheetsTarget, false},
    {"--target=lobby", makeLobbyTarget, true},
    {"--target=main", [] { return makeTableTarget(kKindMain); }, true},
    {"--target=three", [] { return makeTableTarget(kKindThree); }, true},
    {"--target=sy", [] { return makeTableTarget(kKindSY); }, true},
    {"--target=ts", [] { return makeTableTarget(kKindTS); }, true},
    {"--target=bull", [] { return makeTableTarget(kKindBull); }, true},
};

Target g_target;
bool g_bReadsScripts = false;

std::string_view view(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Bytes beyond the capacity are cut off. The result is still a script, since parseScript takes a
// shortened last step as far as its bytes go.
std::size_t store(std::string_view bytes, std::uint8_t* out, std::size_t capacity) {
    return bytes.copy(reinterpret_cast<char*>(out), capacity);
}

}  // namespace

// Aborting ends the process at once, which libFuzzer reports as a crash together with the input
// that caused it.
void require(bool holds, const char* claim) {
    if (holds) return;
    std::fprintf(stderr, "ERROR: it does not hold that %s\n", claim);
    std::abort();
}

extern "C" {

int LLVMFuzzerInitialize(int* count, char*** values) {
    const std::span<char*> arguments(*values, *count);
    // The table's order decides, not the command line's: with both --target=main and
    // --target=rules given, rules is found first.
    const auto* choice = std::ranges::find_first_of(kChoices, arguments, {}, &Choice::argument,
                                                    [](const char* text) { return std::string_view(text); });
    if (choice == std::end(kChoices)) {
        // This has to come before the log is redirected, or the usage would be lost.
        for (const Choice& each : kChoices) engine::log("usage: fuzz {} [libFuzzer's arguments]", each.argument);
        std::exit(EXIT_FAILURE);
    }
    if (!std::getenv("HALL_LOG")) engine::redirectLog([](std::string_view) {});
    g_target = choice->make();
    g_bReadsScripts = choice->readsScripts;
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_target(view(data, size));
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity, unsigned seed) {
    // Input that is no script goes to libFuzzer's own mutator. Scripts are varied as steps and
    // written out again, so that the sizes are made anew from the data.
    if (!g_bReadsScripts) return LLVMFuzzerMutate(data, size, capacity);
    return store(toBytes(Mutator(seed).mutate(parseScript(view(data, size)))), data, capacity);
}

std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* one, std::size_t oneSize, const std::uint8_t* other,
                                      std::size_t otherSize, std::uint8_t* out, std::size_t capacity, unsigned seed) {
    // Zero tells libFuzzer that nothing was crossed.
    if (!g_bReadsScripts) return 0;
    const Script crossed = Mutator(seed).cross(parseScript(view(one, oneSize)), parseScript(view(other, otherSize)));
    return store(toBytes(crossed), out, capacity);
}
}

}  // namespace fuzz
