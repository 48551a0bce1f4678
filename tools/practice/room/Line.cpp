#include "tools/practice/room/Line.h"

#include "runtime/services/WireText.h"

namespace practice {
namespace {

std::string endedText(std::string_view text) {
    return toWire(text) + '\0';
}

}  // namespace

void Line::attach(Peer& peer) {
    cut();
    m_pPeer = &peer;
    m_bSilent = false;
}

bool Line::detach(const Peer& peer) {
    if (m_pPeer != &peer) return false;
    m_pPeer = nullptr;
    return true;
}

void Line::send(GameMain main, CommandWord sub, std::string_view payload) {
    if (!m_pPeer || !m_pPeer->isOpen() || m_bSilent) return;
    m_pPeer->send(main, sub, payload);
    if (++m_iSent == m_iCutAt) cut();
}

void Line::speak(SpeakerType type, std::string_view text) {
    send(GameMain::kUser, GameUserSub::kSpeaker, encodeRecord(CMD_GR_SpeakerHead{type}) + endedText(text));
}

void Line::showMovingText(std::string_view text) {
    send(GameMain::kFrame, GameFrameSub::kMovingText, std::string(kMovingTextOffset, '\0') + endedText(text));
}

void Line::showTip(std::string_view text) {
    send(GameMain::kUser, GameUserSub::kSitFailed, endedText(text));
}

void Line::cut(int afterMessages) {
    if (afterMessages > 0) {
        m_iCutAt = m_iSent + afterMessages;
    } else if (m_pPeer) {
        m_pPeer->close();
    }
}

}  // namespace practice
