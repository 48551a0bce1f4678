/*
 * Ticks once a second and, when the band is free, moves a line from the session's queue, or else a
 * system line, into the sliding text and the history. Each tick starts the next one-shot timer
 * through start(), which therefore needs m_pLabaTimer to be empty again once a timer has fired.
 */
#include "lobby/news/SpeakerBand.h"

#include <algorithm>

#include "framework/ui/jishiqi.h"
#include "runtime/session/GameRecords.h"

namespace {

constexpr int kCountdownSeconds = 1;
/// Frees the band just before a countdown ends, not just after.
constexpr float kHeadStart = 0.02f;

GameDataCache& cache() {
    return *GameDataCache::sharedCache();
}

}  // namespace

SpeakerBand::SpeakerBand(engine::Node& band, std::function<void()> historyChanged)
    : m_line(SlidingLine::fill(band.get("lineWindow"), "speakerText")), m_historyChanged(std::move(historyChanged)) {}

void SpeakerBand::start() {
    if (!m_pLabaTimer) m_pLabaTimer = jishiqi::once(m_line, kCountdownSeconds, [this] { SpeakCallback(); });
}

void SpeakerBand::SpeakCallback() {
    ++m_iLabaTick;
    if (const auto line = nextLine()) runSpeakTextMove(*line);
    start();
}

std::optional<sMsgHistory> SpeakerBand::nextLine() {
    if (!m_line.isEmpty()) {
        const int every = cache().m_iSpeakerRepeatCount;
        // With a repeat count of 3, ticks 3, 6 and 9 replace a line still showing by a waiting
        // one; 0 turns this off and must not reach the modulo.
        const bool hurried = every != 0 && m_iLabaTick % every == 0;
        return hurried ? cache().takeSpeakerLine() : std::nullopt;
    }
    if (auto waiting = cache().takeSpeakerLine()) return waiting;

    const std::vector<std::string>& systemLines = cache().m_vSystemSpeakerTexts;
    if (systemLines.empty()) return std::nullopt;
    // The modulo also brings the index back into range when the list has become shorter.
    m_iLabaCycle = (m_iLabaCycle + 1) % systemLines.size();
    return sMsgHistory{kSpeakerSystem, systemLines[m_iLabaCycle]};
}

void SpeakerBand::runSpeakTextMove(const sMsgHistory& line) {
    // A line set for 5 seconds runs 4.98, so the fifth tick finds the band free.
    m_line.show(line.text, static_cast<float>(cache().m_iSpeakerShowSeconds) - kHeadStart);

    std::vector<sMsgHistory>& history = cache().m_vSpeakerHistory;
    // System lines come round repeatedly but are entered once; a user's line is entered each time.
    if (line.type == kSpeakerSystem && std::ranges::count(history, line.text, &sMsgHistory::text) > 0) return;
    history.push_back(line);
    m_historyChanged();
}
