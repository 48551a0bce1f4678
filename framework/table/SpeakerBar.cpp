#include "framework/table/SpeakerBar.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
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
constexpr float kSlideSeconds = 1;
/// A line is gone just before the countdown that brings the next one ends.
constexpr float kHeadStart = 0.02f;

}  // namespace

void SpeakerBar::InitSpeak() {
    auto& bar = m_table.add<ImageView>("bg_dingbu_03.png");
    bar.setName("speakerBar");
    bar.setInsets({.left = 8, .right = 8});
    bar.setFixedSize(kBarSize);
    bar.setAnchor({0, 1});
    bar.setPlacement([](Node& node) { node.setPosition({0, node.parent()->size().height}); });
    bar.setVisible(false);
    bar.add<ImageView>("laba_03.png").setPosition(kHornPlace);
    m_pBar = &bar;

    auto& window = bar.add<ClipNode>(Rect::of(kWindowSize));
    window.setPosition(kWindowPlace);
    m_pLabel = &window.add<Label>();
    m_pLabel->setName("speakerText");
    m_pLabel->setAnchor({});
}

void SpeakerBar::receive(std::uint16_t type, const std::string& text) {
    if (text.empty()) return;
    GameDataCache& cache = *GameDataCache::sharedCache();
    const int seconds = m_bRunning ? cache.m_iSpeakerRepeatCount : cache.m_iSpeakerShowSeconds;

    if (type == kSpeakerSystem) cache.m_vSystemSpeakerTexts.push_back(text);
    if (!m_bRunning) {
        runSpeakTextMove(text, type, seconds);
    } else if (type == kSpeakerSystem) {
        cache.m_systemSpeakerQueue.push_back(text);
    } else if (type == kSpeakerUser) {
        cache.m_userSpeakerQueue.push_back(text);
    }
    jishiqi::once(m_table, seconds, [this] { SpeakCallback(); });
}

void SpeakerBar::runSpeakTextMove(const std::string& text, std::uint16_t type, int seconds) {
    const float stay = std::max(static_cast<float>(seconds) - kHeadStart, 0.0f);
    m_bRunning = true;
    m_pLabel->stopAllActions();
    m_pLabel->setText(text);
    m_pLabel->setPosition({0, -kWindowSize.height});
    m_pLabel->setVisible(true);
    m_pLabel->run(sequence(moveBy(kSlideSeconds, {0, kWindowSize.height}), delay(stay), hide()));
    m_pBar->setVisible(true);
    uiRoot::rigistNodeToHideSoon(*m_pBar, stay, false);
    GameDataCache::sharedCache()->m_vSpeakerHistory.push_back({type, text});
}

void SpeakerBar::SpeakCallback() {
    GameDataCache& cache = *GameDataCache::sharedCache();
    const bool fromSystem = !cache.m_systemSpeakerQueue.empty();
    auto& queue = fromSystem ? cache.m_systemSpeakerQueue : cache.m_userSpeakerQueue;
    std::string text;
    if (!queue.empty()) {
        text = std::move(queue.front());
        queue.pop_front();
    }

    m_bRunning = !cache.m_systemSpeakerQueue.empty() || !cache.m_userSpeakerQueue.empty();
    const int seconds = m_bRunning ? cache.m_iSpeakerRepeatCount : cache.m_iSpeakerShowSeconds;
    if (!text.empty() && seconds > 0) {
        runSpeakTextMove(text, fromSystem ? kSpeakerSystem : kSpeakerUser, seconds);
    } else {
        m_pBar->setVisible(false);
    }
}
