#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// One thing that happens to the client.
struct Step {
    enum Kind : std::uint8_t {
        kLoginMessage,  ///< main, sub and payload
        kGameMessage,   ///< the same
        kWait,          ///< `first` milliseconds
        kTap,           ///< the node whose path is `data`
        kTapAny,        ///< the shown widget number `first`; an edit box is given `data`
        kType,          ///< `data` is a path, a NUL and the text
        kPick,          ///< the cards in `data`
        kNotify,        ///< id and index
        kPaid,          ///< the result is `second`
        kDrop,          ///< the server closes the connection
        kNetwork,       ///< the device is online when `first` is odd
        kServe,         ///< downloads give `data` from now on, or fail when it is empty
        kKindCount
    };

    Kind kind = kWait;
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    std::string data;

    bool isMessage() const { return kind == kLoginMessage || kind == kGameMessage; }
};

/// The input of the fuzzers that speak to the client: what the journeys record, and what the mutator varies.
using Script = std::vector<Step>;

/// Who sits at the table of a table's script.
inline constexpr std::uint32_t kOwnUserId = 7;
inline constexpr std::size_t kLongestData = 8192;

/// Any bytes are a script.
Script parseScript(std::string_view bytes);
std::string toBytes(const Script& script);

}  // namespace fuzz
