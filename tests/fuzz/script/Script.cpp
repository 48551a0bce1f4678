/*
 * Converts between scripts and bytes, so that parseScript() reads back what toBytes() wrote.
 */
#include "tests/fuzz/script/Script.h"

#include <algorithm>

#include "runtime/net/Frame.h"
#include "tests/support/Bytes.h"

namespace fuzz {

// A step is stored as: kind (1), first (2), second (2), size (2), data.

Script parseScript(std::string_view bytes) {
    constexpr std::size_t kHeadSize = 7;
    Script script;
    while (bytes.size() >= kHeadSize) {
        const auto word = [&](std::size_t at) { return NetEngine::frame::loadWord(&bytes[at]); };
        // The remainder makes any byte a kind: 13 becomes 1, kGameMessage.
        const auto kind = static_cast<Step::Kind>(static_cast<std::uint8_t>(bytes[0]) % Step::kKindCount);
        // A size of 10,000 takes 8,192 bytes, and the other 1,808 are read as further steps; a
        // size beyond the end takes what is left.
        const std::string_view data = bytes.substr(kHeadSize, std::min<std::size_t>(word(5), kLongestData));
        script.push_back({kind, word(1), word(3), std::string(data)});
        bytes.remove_prefix(kHeadSize + data.size());
    }
    return script;
}

std::string toBytes(const Script& script) {
    Bytes bytes;
    for (const Step& step : script) {
        bytes.u8(step.kind).u16(step.first).u16(step.second).u16(std::ssize(step.data)).raw(step.data);
    }
    return bytes.str();
}

}  // namespace fuzz
