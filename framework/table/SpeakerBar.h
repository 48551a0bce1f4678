#pragma once

#include <cstdint>
#include <string>

#include "framework/ui/SlidingLine.h"

/// The strip at the top in which broadcast lines slide up, one at a time. Lines wait in the session's queues, which
/// the lobby shares. Each line that arrives starts one countdown, and each countdown's end shows one line that waits.
class SpeakerBar {
public:
    explicit SpeakerBar(engine::Node& table) : m_table(table) {}

    /// Builds "speakerBar", hidden, with "speakerText" in it.
    void InitSpeak();
    void receive(std::uint16_t type, const std::string& text);

private:
    void runSpeakTextMove(const std::string& text, std::uint16_t type, int seconds);
    void SpeakCallback();

    engine::Node& m_table;
    engine::Node* m_pBar = nullptr;
    SlidingLine* m_pLine = nullptr;
    bool m_bRunning = false;
};
