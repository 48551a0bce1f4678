#include "tools/proxy/Lane.h"

#include <algorithm>

namespace proxy {

Lane::Lane(const Flow& flow, Clock::time_point opened, std::mt19937& dice)
    : m_flow(flow), m_dice(dice), m_lastDue(opened) {
    if (flow.stallEvery.most > Milliseconds(0)) {
        const Clock::time_point begins = opened + flow.stallEvery.draw(dice);
        m_stall.emplace(begins, begins + flow.stall.draw(dice));
    }
}

void Lane::take(std::string_view bytes, Clock::time_point now) {
    Clock::time_point due = std::max(now + m_flow.delay.draw(m_dice), m_lastDue);
    while (!bytes.empty()) {
        const std::size_t size =
            m_flow.segment.most == 0 ? bytes.size() : std::max<std::size_t>(1, m_flow.segment.draw(m_dice));
        const std::string_view piece = bytes.substr(0, size);
        m_segments.push_back({due, std::string(piece)});
        m_iBytesHeld += piece.size();
        bytes.remove_prefix(piece.size());
        m_lastDue = due;
        due += m_flow.gap;
    }
}

std::string_view Lane::ready(Clock::time_point now) {
    passStalls(now);
    if (m_segments.empty() || afterStall(now) > now || m_segments.front().due > now) return {};
    return m_segments.front().bytes;
}

void Lane::wrote(std::size_t count) {
    Segment& front = m_segments.front();
    m_iBytesHeld -= count;
    if (count >= front.bytes.size()) {
        m_segments.pop_front();
    } else {
        front.bytes.erase(0, count);
    }
}

std::optional<Clock::time_point> Lane::nextRelease(Clock::time_point now) const {
    if (m_segments.empty()) return std::nullopt;
    return afterStall(std::max(m_segments.front().due, now));
}

void Lane::passStalls(Clock::time_point now) {
    while (m_stall && m_stall->second <= now) {
        const Clock::time_point begins = m_stall->second + m_flow.stallEvery.draw(m_dice);
        m_stall.emplace(begins, begins + m_flow.stall.draw(m_dice));
    }
}

Clock::time_point Lane::afterStall(Clock::time_point moment) const {
    if (m_stall && moment >= m_stall->first && moment < m_stall->second) return m_stall->second;
    return moment;
}

}  // namespace proxy
