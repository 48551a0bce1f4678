#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "tools/proxy/Shape.h"

namespace proxy {

using Clock = std::chrono::steady_clock;

/// The bytes of one direction on their way: cut into segments, each with the time at which it may be written.
class Lane {
public:
    Lane(const Flow& flow, Clock::time_point opened, std::mt19937& dice);

    /// Bytes that have just been read.
    void take(std::string_view bytes, Clock::time_point now);
    /// What may be written now, if anything.
    std::string_view ready(Clock::time_point now);
    /// So much of what `ready` gave has been written.
    void wrote(std::size_t count);
    /// When something may be written next, now or later.
    std::optional<Clock::time_point> nextRelease(Clock::time_point now) const;

    void drop() { m_segments.clear(); }
    bool isEmpty() const { return m_segments.empty(); }
    std::size_t bytesHeld() const { return m_iBytesHeld; }

private:
    struct Segment {
        Clock::time_point due;
        std::string bytes;
    };

    /// Moves the stall window on past `now`.
    void passStalls(Clock::time_point now);
    /// The moment itself, or the end of the stall that it falls in.
    Clock::time_point afterStall(Clock::time_point moment) const;

    Flow m_flow;
    std::mt19937& m_dice;
    std::deque<Segment> m_segments;
    std::size_t m_iBytesHeld = 0;
    Clock::time_point m_lastDue;
    /// The stall that is under way or comes next; none when the flow never stalls.
    std::optional<std::pair<Clock::time_point, Clock::time_point>> m_stall;
};

}  // namespace proxy
