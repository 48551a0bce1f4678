/*
 * Shows broadcast lines one after another in a strip on the table. receive shows a line at once
 * when the strip is idle and otherwise puts it in the session cache's queue; either way it starts
 * a countdown, whose end calls SpeakCallback to take the next line or hide the strip. m_bRunning
 * carries the choice between the two paths. InitSpeak must come first, since it creates the nodes
 * that the other methods use.
 */
#include "framework/table/SpeakerBar.h"

#include <algorithm>

#include "engine/widgets/ImageView.h"
#include "framework/ui/jishiqi.h"
#include "framework/ui/uiRoot.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/session/GameRecords.h"

using namespace engine;

namespace {

constexpr Size kBarSize{1280, 38};
constexpr Vec2 kHornPlace{60, 20};
constexpr Vec2 kWindowPlace{130, 5};
constexpr Size kWindowSize{900, 30};
/// A line is gone just before the countdown that brings the next one ends.
constexpr float kHeadStart = 0.02f;

}  // namespace

void SpeakerBar::InitSpeak() {
    auto& bar = m_table.add<ImageView>("bg_dingbu_03.png");
    bar.setName("speakerBar");
    bar.setInsets({.left = 8, .right = 8});
    bar.setFixedSize(kBarSize);
    bar.setAnchor({0, 1});
    // The anchor is the top left corner, so a position at the parent's height lays the strip along
    // the top edge.
    bar.setPlacement([](Node& node) { node.setPosition({0, node.parent()->size().height}); });
    bar.setVisible(false);
    bar.add<ImageView>("laba_03.png").setPosition(kHornPlace);
    m_pBar = &bar;

    m_pLine = &bar.add<SlidingLine>("speakerText", kWindowSize);
    m_pLine->setPosition(kWindowPlace);
}

void SpeakerBar::receive(std::uint16_t type, const std::string& text) {
    if (text.empty()) return;
    GameDataCache& cache = *GameDataCache::sharedCache();
    // Chosen before runSpeakTextMove sets m_bRunning, so a line that finds the strip idle gets
    // m_iSpeakerShowSeconds. The repeat count serves as seconds here.
    const int seconds = m_bRunning ? cache.m_iSpeakerRepeatCount : cache.m_iSpeakerShowSeconds;

    if (m_bRunning) {
        cache.queueSpeakerLine(type, text);
    } else {
        if (type == kSpeakerSystem) cache.m_vSystemSpeakerTexts.push_back(text);
        runSpeakTextMove(text, type, seconds);
    }
    jishiqi::once(m_table, seconds, [this] { SpeakCallback(); });
}

void SpeakerBar::runSpeakTextMove(const std::string& text, std::uint16_t type, int seconds) {
    // 5 seconds give a stay of 4.98; 0 would give -0.02 and is held at 0.
    const float stay = std::max(static_cast<float>(seconds) - kHeadStart, 0.0f);
    m_bRunning = true;
    m_pLine->show(text, stay);
    m_pBar->setVisible(true);
    uiRoot::rigistNodeToHideSoon(*m_pBar, stay, false);
    GameDataCache::sharedCache()->m_vSpeakerHistory.push_back({type, text});
}

void SpeakerBar::SpeakCallback() {
    GameDataCache& cache = *GameDataCache::sharedCache();
    const std::optional<sMsgHistory> line = cache.takeSpeakerLine();
    // Asked after the take, so it tells whether more lines wait behind this one, which picks the
    // seconds. Showing a line sets the flag again; if none was left it stays false, and the next
    // arrival is shown at once.
    m_bRunning = !cache.m_systemSpeakerQueue.empty() || !cache.m_userSpeakerQueue.empty();
    const int seconds = m_bRunning ? cache.m_iSpeakerRepeatCount : cache.m_iSpeakerShowSeconds;
    if (line && seconds > 0) {
        runSpeakTextMove(line->text, line->type, seconds);
    } else {
        m_pBar->setVisible(false);
    }
}
