#include "lobby/news/Marquee.h"

#include "framework/ui/jishiqi.h"
#include "runtime/services/WireText.h"

namespace {

/// Between one line's going and the next one's coming.
constexpr float kGapSeconds = 0.2f;

}  // namespace

Marquee::Marquee(engine::Node& band, std::string labelName, const engine::TextStyle& style, int seconds)
    : m_band(band),
      m_line(SlidingLine::fill(band.get("lineWindow"), std::move(labelName), style)),
      m_iSeconds(seconds) {}

void Marquee::show(std::span<const FixedText<100>> lines) {
    if (m_pMarqueeTimer) m_pMarqueeTimer->removeFromParent();
    m_line.clear();
    m_vMarqueeLines.clear();
    for (const auto& line : lines) m_vMarqueeLines.push_back(fromWire(line));

    m_band.setVisible(!m_vMarqueeLines.empty());
    if (!m_vMarqueeLines.empty()) runTextMove(0);
}

void Marquee::runTextMove(std::size_t index) {
    m_line.show(m_vMarqueeLines[index], static_cast<float>(m_iSeconds) - kGapSeconds);
    m_pMarqueeTimer =
        jishiqi::once(m_band, m_iSeconds, [this, index] { runTextMove((index + 1) % m_vMarqueeLines.size()); });
}
