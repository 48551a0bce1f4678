#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/ui/SlidingLine.h"
#include "runtime/util/FixedText.h"

/// Shows a few of the server's lines in turn, round and round. Its band is hidden while it has none.
class Marquee {
public:
    /// The lines pass through the node "lineWindow" of `band`, one for each countdown of `seconds`.
    Marquee(engine::Node& band, std::string labelName, const engine::TextStyle& style, int seconds);

    /// Starts over with these lines.
    void show(std::span<const FixedText<100>> lines);

private:
    void runTextMove(std::size_t index);

    engine::Node& m_band;
    SlidingLine& m_line;
    int m_iSeconds;
    std::vector<std::string> m_vMarqueeLines;
    engine::NodeRef<> m_pMarqueeTimer;
};
