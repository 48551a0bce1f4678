#pragma once

#include "runtime/session/GameRecords.h"
#include "tools/practice/core/Peer.h"

namespace practice {

/// The way to one player, across reconnections, with the faults that a test can ask for.
class Line {
public:
    /// Closes the connection that was attached before.
    void attach(Peer& peer);
    /// False when that peer is not the one attached.
    bool detach(const Peer& peer);

    void send(GameMain main, CommandWord sub, std::string_view payload = {});
    void send(GameMain main, CommandWord sub, const WireRecord auto& record) { send(main, sub, encodeRecord(record)); }

    // The texts are UTF-8.
    void speak(SpeakerType type, std::string_view text);
    void showMovingText(std::string_view text);
    void showTip(std::string_view text);

    /// Closes the connection once so many more messages have gone out.
    void cut(int afterMessages = 0);
    /// Sends nothing more on this connection, but leaves it open.
    void goSilent() { m_bSilent = true; }
    int messagesSent() const { return m_iSent; }

private:
    Peer* m_pPeer = nullptr;
    int m_iSent = 0;
    int m_iCutAt = 0;
    bool m_bSilent = false;
};

}  // namespace practice
