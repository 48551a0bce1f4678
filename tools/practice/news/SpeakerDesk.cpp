/*
 * Lets a player pay beans to have a line shown to everybody, at the login server and in the rooms.
 * check() previews the line as it would appear, but send() censors and tests it afresh, so neither
 * depends on the other having run. Greetings already given and cool-downs are remembered by user
 * id, not by connection.
 */
#include "tools/practice/news/SpeakerDesk.h"

#include "runtime/services/WireText.h"
#include "runtime/util/CBaseFunc.h"
#include "tools/practice/desks/LobbyConfig.h"
#include "tools/practice/room/GameServers.h"

namespace practice {
namespace {

constexpr std::int16_t kRefused = 1;
constexpr int kMsPerSecond = 1000;

constexpr std::string_view kSystemLines[] = {
    "点击小喇叭，和全服的牌友打个招呼吧！",
    "幸运翻牌进行中，每玩三局就能翻一次。",
};

constexpr std::string_view kBannedWords[] = {"外挂", "卖豆", "赌博"};

/// The line as others may see it, in gb2312 as it came.
CountedText<256> censored(std::string_view wireText) {
    // Searched after decoding, because in gb2312 bytes a word could seem to match across the
    // border of two characters.
    std::string text = fromWire(wireText);
    for (const std::string_view word : kBannedWords) CBaseFunc::replace(text, word, "**");
    return CountedText<256>(toWire(text, CountedText<256>::kCapacity));
}

}  // namespace

SpeakerDesk::SpeakerDesk(PracticeServer& server) : Desk(server) {
    server.login().on(this, &SpeakerDesk::check);
    server.login().on(this, &SpeakerDesk::send);
    server.login().afterLogin([this](Peer& peer) { greet(peer); });
}

void SpeakerDesk::greet(Peer& peer) {
    // The insert fails for a player greeted before, so logging in again does not repeat the lines.
    if (!m_greeted.insert(peer.userId()).second) return;
    for (const std::string_view line : kSystemLines) {
        peer.send(CMD_GP_UserSpeakMsg{kSpeakerSystem, CountedText<256>(toWire(line))});
    }
}

// Costs nothing and starts no cool-down.
void SpeakerDesk::check(Peer& peer, const CMD_GP_UserCheckLabaReq& request) {
    CMD_GP_UserCheckLabaRep reply{.text = censored(request.text.view())};
    if (reply.text.view().empty()) reply.result = kRefused;
    peer.send(reply);
}

void SpeakerDesk::send(Peer& peer, const CMD_GP_UserSendLabaReq& request) {
    const auto sender = m_server.accounts().find(request.userId);
    const CountedText<256> line = censored(request.text.view());
    // Creates the timer at a player's first request and finds the same one later.
    Timer& coolDown = m_coolDowns.try_emplace(request.userId, m_server.schedule()).first->second;
    // The missing account is tested first, as the balance test reads through sender. All four
    // causes give the same refusal.
    if (!sender || sender->beans < config::kSpeakerCost || coolDown.running() || line.view().empty()) {
        return peer.send(CMD_GP_UserSendLabaRep{.result = kRefused});
    }

    // The callback is empty because only running() is of interest.
    coolDown.start(config::kSpeakerCoolSeconds * kMsPerSecond, [] {});
    peer.send(CMD_GP_UserSendLabaRep{.beans = m_server.accounts().addBeans(sender->id, -config::kSpeakerCost)});
    // Login peers get the line in wire encoding, while speak() is handed the decoded text.
    m_server.login().broadcast(CMD_GP_UserSpeakMsg{kSpeakerUser, line});
    m_server.desk<GameServers>().speak(kSpeakerUser, fromWire(line.view()));
}

}  // namespace practice
