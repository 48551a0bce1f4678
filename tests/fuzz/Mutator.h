#pragma once

#include <random>

#include "tests/fuzz/script/Script.h"

/// libFuzzer's own mutations of plain bytes.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace fuzz {

/// Varies a script a step at a time. Most changes keep a message's size, so that its other fields stay in place.
class Mutator {
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    Script mutate(Script script);
    /// Puts a run of the donor's steps into the script.
    Script cross(Script script, const Script& donor);

private:
    void change(Script& script);
    void addVariations(Script& script);
    void changeMessage(Step& message);
    void changeField(std::string& payload);
    void changeBytes(std::string& bytes, std::size_t capacity);
    void changeOrder(Script& script);
    Step inventStep(const Script& script);
    Step& anyMessage(Script& script);
    std::string edgeNumber();
    std::string hostileText();

    /// From 0 to `limit` - 1.
    std::size_t below(std::size_t limit) { return limit == 0 ? 0 : m_random() % limit; }
    std::uint16_t word(std::size_t limit) { return static_cast<std::uint16_t>(below(limit)); }
    /// The same, with each order of magnitude as likely as the others.
    std::size_t mostlySmall(std::size_t limit) { return below(std::min(limit, std::size_t{2} << below(14))); }
    std::size_t placeIn(std::string_view bytes) { return below(2) ? below(bytes.size()) : mostlySmall(bytes.size()); }
    auto anyOf(const auto& choices) { return choices[below(std::size(choices))]; }

    std::mt19937 m_random;
};

}  // namespace fuzz
