/*
 * Keeps the session's shared state in one object for the whole process and orders the waiting
 * speaker lines. The first sharedCache call fills in the login address from LobbyData, so
 * LobbyData must be loaded before that; otherwise the address stays empty until readLastLoginData
 * or init runs again.
 */
#include "runtime/session/GameDataCache.h"

#include "runtime/session/GameRecords.h"
#include "runtime/session/LobbyData.h"
#include "runtime/util/CAgEncrypt.h"

namespace {

constexpr std::size_t kLongestHost = 31;
constexpr std::size_t kLongestPort = 15;
constexpr std::size_t kLongestRoomId = 31;
constexpr std::size_t kLongestRoomPassword = 15;

}  // namespace

GameDataCache* GameDataCache::sharedCache() {
    static GameDataCache cache = [] {
        // Set up as a local object, because a call to sharedCache from within init would re-enter
        // the initialisation of the static.
        GameDataCache fresh;
        fresh.init();
        return fresh;
    }();
    return &cache;
}

std::string GameDataCache::md5Data(std::string_view text) {
    return CAgEncrypt::transformStr(CAgEncrypt::md5Data(text));
}

void GameDataCache::init() {
    *this = GameDataCache();
    // The reset has just wiped the login address along with the room, the queues and the history,
    // so it is read again.
    readLastLoginData();
}

void GameDataCache::readLastLoginData() {
    const LobbyData* data = LobbyData::sharedLobbyData();
    set_loginIP(data->GetValue(LobbyData::kLoginHostKey));
    set_loginPort(data->GetValue(LobbyData::kLoginPortKey));
}

void GameDataCache::set_loginIP(std::string_view host) {
    // The limit counts bytes; shorter texts stay whole.
    m_strLoginIP = host.substr(0, kLongestHost);
}

void GameDataCache::set_loginPort(std::string_view port) {
    m_strLoginPort = port.substr(0, kLongestPort);
}

void GameDataCache::set_roomId(std::string_view roomId) {
    m_strRoomId = roomId.substr(0, kLongestRoomId);
}

void GameDataCache::set_gamePsd(std::string_view password) {
    m_strGamePsd = password.substr(0, kLongestRoomPassword);
}

void GameDataCache::queueSpeakerLine(std::uint16_t type, const std::string& text) {
    if (type == kSpeakerUser) {
        m_userSpeakerQueue.push_back(text);
    } else if (type == kSpeakerSystem) {
        m_systemSpeakerQueue.push_back(text);
        // This copy stays after takeSpeakerLine has removed the line from the queue.
        m_vSystemSpeakerTexts.push_back(text);
    }
}

std::optional<sMsgHistory> GameDataCache::takeSpeakerLine() {
    // The user queue is chosen only when no system line waits, so an empty choice means that both
    // are empty. User line A, then system line B come out as B, A, nullopt.
    const SpeakerType type = m_systemSpeakerQueue.empty() ? kSpeakerUser : kSpeakerSystem;
    std::deque<std::string>& queue = type == kSpeakerUser ? m_userSpeakerQueue : m_systemSpeakerQueue;
    if (queue.empty()) return std::nullopt;
    sMsgHistory line{type, std::move(queue.front())};
    queue.pop_front();
    return line;
}
