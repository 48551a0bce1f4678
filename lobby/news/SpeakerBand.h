#pragma once

#include <functional>
#include <optional>

#include "framework/ui/SlidingLine.h"
#include "runtime/session/GameDataCache.h"

/// Plays the session's waiting speaker lines in a band of the first page, and enters them in the session's history.
/// A line stays for the configured time, unless the queue is hurried along; with nothing waiting, the system lines
/// come round again.
class SpeakerBand {
public:
    SpeakerBand(engine::Node& band, std::function<void()> historyChanged);

    /// Does nothing the second time.
    void start();

private:
    void SpeakCallback();
    std::optional<sMsgHistory> nextLine();
    void runSpeakTextMove(const sMsgHistory& line);

    SlidingLine& m_line;
    std::function<void()> m_historyChanged;
    engine::NodeRef<> m_pLabaTimer;
    int m_iLabaTick = 0;
    std::size_t m_iLabaCycle = 0;
};
