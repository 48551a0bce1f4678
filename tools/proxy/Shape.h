#pragma once

#include <chrono>
#include <cstddef>
#include <random>
#include <type_traits>
#include <vector>

namespace proxy {

using Milliseconds = std::chrono::milliseconds;

/// A range of values, each drawn evenly from `least` to `most`.
template <class Value>
struct Span {
    Value least{};
    Value most = least;

    Value draw(std::mt19937& dice) const {
        if (most <= least) return least;
        if constexpr (std::is_same_v<Value, Milliseconds>) {
            return Milliseconds(std::uniform_int_distribution<Milliseconds::rep>(least.count(), most.count())(dice));
        } else {
            return std::uniform_int_distribution<Value>(least, most)(dice);
        }
    }
};

/// What one direction of a connection suffers, as a bad phone network would do it.
struct Flow {
    /// How long the bytes of one read take to the other side. Bytes never overtake each other, so a long draw holds
    /// back the short ones behind it.
    Span<Milliseconds> delay;
    /// The bytes go on in writes of this many; 0 passes them on as they were read.
    Span<std::size_t> segment;
    /// The time between two writes of one read.
    Milliseconds gap{0};
    /// Every so often (0: never), nothing gets through for a while; what was held back then arrives at once.
    Span<Milliseconds> stallEvery;
    Span<Milliseconds> stall;
};

/// Both directions: `up` from the client to the server, `down` back.
struct Shape {
    Flow up;
    Flow down;
};

/// What can be done to a connection, on command or at an age.
enum class Cut {
    kReset,  ///< both sides get a RST
    kClose,  ///< both sides get a FIN
    kMute,   ///< it stays open and takes what is written, but passes nothing more either way
};

/// A cut that befalls every connection when it is that old.
struct Fault {
    Cut cut;
    Milliseconds after;
};

}  // namespace proxy
