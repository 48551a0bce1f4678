/*
 * Makes new scripts out of old ones by random edits. A call to mutate applies a handful of changes
 * in a row, and each of them either rearranges and adds steps or picks one step and edits its
 * data. Edits to data mostly write over bytes in place, and those that can lengthen it stop at
 * kLongestData. The helpers that pick a step need a script with at least one in it, so mutate
 * deals with an empty one before it calls them.
 */
#include "tests/fuzz/Mutator.h"

#include <algorithm>

#include "runtime/platform/NotifyIds.h"
#include "tests/support/Bytes.h"

namespace fuzz {
namespace {

constexpr std::uint16_t kMains[] = {1, 2, 4, 10, 100, 101};
constexpr std::size_t kSubLimit = 512;
constexpr std::size_t kLongestRun = 12;
constexpr std::size_t kMostChanges = 12;
constexpr std::size_t kMostVariations = 48;

// No word may be empty, as hostileText divides by the size of the word.
constexpr std::string_view kHostileWords[] = {
    "\n",  "W",           " ",           "%s%n",     "{}",         "|",           ":",
    ",",   "../",         "0",           "-1",       "2147483647", "-2147483648", "9223372036854775807",
    "|m:", "|u:",         "13800000000", "\xB4\xF3", "\x81\x30",   "\xFF",        "大",
    "😀",   "\xE2\x80\x8D"};

// Writes what fits and never lengthens the bytes: eight bytes put at 6 of a payload of 10 leave
// only their first four. The place may be at most the size; in an empty payload it is 0 and
// nothing is written.
void overwrite(std::string& bytes, std::size_t at, std::string_view with) {
    with.copy(bytes.data() + at, bytes.size() - at);
}

}  // namespace

Script Mutator::mutate(Script script) {
    if (script.empty()) return {{Step::kGameMessage}};
    // Starting an input costs more than a hundred messages do, so each gets several changes.
    for (std::size_t count = 1 + below(kMostChanges); count > 0 && !script.empty(); --count) change(script);
    // This may be empty, since changeOrder can erase every step, and the loop stops there.
    return script;
}

void Mutator::change(Script& script) {
    // Of eight draws one reorders, two add a new step, two add variations and three edit a single
    // message.
    switch (below(8)) {
        case 0: changeOrder(script); break;
        case 1: script.insert(script.begin() + below(script.size() + 1), inventStep(script)); break;
        case 2: script.push_back(inventStep(script)); break;
        case 3:
        case 4: addVariations(script); break;
        default: changeMessage(anyMessage(script));
    }
}

/// Follows a message with changed copies of itself.
void Mutator::addVariations(Script& script) {
    const Step& message = anyMessage(script);
    Script variations(1 + below(kMostVariations), message);
    for (Step& variation : variations) {
        for (std::size_t count = 1 + below(3); count > 0; --count) changeField(variation.data);
    }
    // The place is worked out from the address before the insertion, which may move the steps and
    // leave `message` dangling. Copies of the step at index 2 start at index 3.
    script.insert(script.begin() + (&message - script.data()) + 1, variations.begin(), variations.end());
}

// The script is a copy, so changeOrder may pass the same one as donor without the insertion
// spoiling the iterators into it. The run ends with the donor: 12 steps wanted from index 5 of 8
// give 3. An empty donor adds nothing.
Script Mutator::cross(Script script, const Script& donor) {
    const auto from = donor.begin() + below(donor.size());
    const auto to = from + std::min<std::ptrdiff_t>(1 + below(kLongestRun), donor.end() - from);
    script.insert(script.begin() + below(script.size() + 1), from, to);
    return script;
}

void Mutator::changeMessage(Step& message) {
    std::string& payload = message.data;
    const std::size_t at = placeIn(payload);
    switch (below(8)) {
        case 0: return changeBytes(payload, kLongestData);
        // Three times in four this cuts the payload short; otherwise it takes a new length, and
        // any growth is filled with zeros or 0xFF.
        case 1: return payload.resize(below(4) ? at : mostlySmall(kLongestData), below(2) ? '\0' : '\xFF');
        case 2: payload = (payload.substr(0, at) + hostileText()).substr(0, kLongestData); return;
        default: return changeField(payload);
    }
}

// Every case here leaves the size as it was.
void Mutator::changeField(std::string& payload) {
    const std::size_t at = placeIn(payload);
    switch (below(8)) {
        case 0: return overwrite(payload, at, hostileText());
        case 1: return changeBytes(payload, payload.size());
        case 2:
        case 3: return overwrite(payload, at, Bytes().u8(below(2) ? below(8) : below(64)));
        // Clearing up to two low bits often puts the number on an even place or a multiple of
        // four, where fields tend to start: place 7 becomes 7, 6, 5 or 4.
        default: return overwrite(payload, at & ~below(4), edgeNumber());
    }
}

void Mutator::changeBytes(std::string& bytes, std::size_t capacity) {
    const std::size_t size = bytes.size();
    if (capacity == 0) return;
    // The mutation may write up to `capacity` bytes, so the string needs that room beforehand,
    // while `size` says how many of them are data.
    bytes.resize(capacity);
    const std::size_t newSize = LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, capacity);
    // With a capacity equal to the size, the caller wants the length kept, so a shorter result is
    // not cut off.
    if (capacity != size) bytes.resize(newSize);
}

// Needs at least one step, as the drawn one is dereferenced.
void Mutator::changeOrder(Script& script) {
    const auto step = script.begin() + below(script.size());
    switch (below(5)) {
        case 0: script.erase(step, step + std::min<std::ptrdiff_t>(1 + below(kLongestRun), script.end() - step)); break;
        case 1: script.erase(step + 1, script.end()); break;
        case 2: script.insert(step, 1 + below(kLongestRun), Step(*step)); break;
        case 3: std::swap(*step, script[below(script.size())]); break;
        default: script = cross(script, script);
    }
}

Step Mutator::inventStep(const Script& script) {
    Step known = anyOf(script);
    switch (below(16)) {
        case 0: return {Step::kDrop};
        case 1: return {Step::kNetwork, word(2)};
        case 2: return {Step::kServe, 0, 0, below(2) ? "" : hostileText()};
        case 3: return {below(4) ? Step::kNotify : Step::kPaid, word(QX_NOTIFY_ID_PACKAGE_UPDATE + 1), word(4)};
        case 4: return {Step::kNotify, static_cast<std::uint16_t>(QX_NOTIFY_ID_PACKAGE_UPDATE - below(11)), word(4)};
        case 5:
        // The limit is halved up to seven times, from 65535 down to 511, which favours short
        // waits.
        case 6: return {Step::kWait, word(UINT16_MAX >> below(8))};
        case 7: return {known.kind, anyOf(kMains), word(kSubLimit), std::string(mostlySmall(kLongestData), '\0')};
        case 8:
        case 9:
            // Related messages have neighbouring numbers.
            known.second += word(9) - 4;
            // A shorter payload is padded with zeros and a longer one is cut.
            if (below(2)) known.data.resize(kLongestData / 4);
            return known;
        default: return {Step::kTapAny, word(UINT16_MAX), 0, below(4) ? "" : hostileText()};
    }
}

/// Now and then, and when there is no message, it is another step.
Step& Mutator::anyMessage(Script& script) {
    // The first try always sets this, so it is not null at the end. After four tries the last step
    // drawn is returned, whatever its kind.
    Step* step = nullptr;
    for (int tries = 0; tries < 4 && !(step && step->isMessage()); ++tries) {
        // The later steps are what sets a journey apart from the others.
        step = &script[below(2) ? below(script.size()) : script.size() - 1 - mostlySmall(script.size())];
    }
    return *step;
}

std::string Mutator::edgeNumber() {
    const std::size_t width = std::size_t{1} << below(4);
    // For a width of two bytes this is 0x8000, so the edges include 0x7FFF and 0x8000, the largest
    // and the smallest signed value.
    const std::uint64_t signBit = std::uint64_t{1} << (8 * width - 1);
    const std::uint64_t edges[] = {0, 1, 2, kOwnUserId, signBit - 1, signBit, ~std::uint64_t{0}};
    return Bytes().u64(static_cast<std::int64_t>(anyOf(edges))).str().substr(0, width);
}

std::string Mutator::hostileText() {
    std::string text;
    for (std::size_t parts = 1 + below(3); parts > 0; --parts) {
        const std::string_view word = anyOf(kHostileWords);
        // One word fills at most half of kLongestData, but three may exceed it together, hence the
        // cut at the end, which can split a character.
        for (std::size_t count = 1 + mostlySmall(kLongestData / 2 / word.size()); count > 0; --count) text += word;
    }
    return text.substr(0, kLongestData);
}

}  // namespace fuzz
