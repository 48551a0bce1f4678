#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A speaker line and its SpeakerType.
struct sMsgHistory {
    std::uint32_t type = 0;
    std::string text;
};

/// What the lobby and the tables share for the length of a session: who plays, where, and the speaker lines.
class GameDataCache {
public:
    static constexpr int kNone = -1;

    static GameDataCache* sharedCache();

    /// The 32 lowercase hexadecimal digits of the text's MD5 digest: the form in which passwords travel.
    static std::string md5Data(std::string_view text);

    /// Goes back to how a session starts.
    void init();
    /// Takes the login address from LobbyData.
    void readLastLoginData();

    // Each text is cut to what its field on the wire can hold.
    void set_loginIP(std::string_view host);
    void set_loginPort(std::string_view port);
    void set_roomId(std::string_view roomId);
    void set_gamePsd(std::string_view password);

    const std::string& loginIP() const { return m_strLoginIP; }
    const std::string& loginPort() const { return m_strLoginPort; }
    const std::string& roomId() const { return m_strRoomId; }
    const std::string& gamePsd() const { return m_strGamePsd; }

    /// Has a player's line or a system line wait for its turn. Other types are dropped.
    void queueSpeakerLine(std::uint16_t type, const std::string& text);
    /// The line that has waited longest, system lines before players' lines.
    std::optional<sMsgHistory> takeSpeakerLine();

    int m_iChairId = kNone;
    std::uint32_t m_dwUserId = 0;
    int m_iGender = 0;  ///< '0' female, '1' male
    std::uint32_t m_dwBeans = 0;

    int m_iKindId = 0;
    int m_iPrivateTable = kNone;
    int m_iRoomRule = kNone;

    int m_iSpeakerShowSeconds = 0;
    int m_iSpeakerRepeatCount = 0;
    std::deque<std::string> m_systemSpeakerQueue;
    std::deque<std::string> m_userSpeakerQueue;
    std::vector<std::string> m_vSystemSpeakerTexts;  ///< every system line received
    std::vector<sMsgHistory> m_vSpeakerHistory;

    /// Why a table sent the player back, for the lobby to show.
    std::string m_strPartingMessage;

private:
    GameDataCache() = default;

    std::string m_strLoginIP;
    std::string m_strLoginPort;
    std::string m_strRoomId;
    std::string m_strGamePsd;
};
