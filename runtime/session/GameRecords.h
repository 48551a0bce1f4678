#pragma once

// The records that every game server speaks, whatever its game. Text is gb2312, except in chat.

#include "runtime/session/Commands.h"
#include "runtime/util/Record.h"

/// In a request any free table or chair; in a user's record none.
inline constexpr std::uint16_t kNoTable = 0xFFFF;
inline constexpr std::uint16_t kNoChair = 0xFFFF;

inline constexpr std::uint8_t kGenderFemale = '0';
inline constexpr std::uint8_t kGenderMale = '1';

enum class UserStatus : std::uint8_t { kNone = 0, kLeft = 1, kSeated = 2, kReady = 3, kPlaying = 5, kOffline = 6 };

/// 1/2: log on to a game server.
struct CMD_GR_LogonByUserID {
    std::uint32_t lobbyVersion = kProtocolVersion;
    std::uint32_t gameVersion = kProtocolVersion;
    std::uint32_t userId = 0;
    FixedText<33> password;  ///< MD5 text

    static constexpr void fields(auto& self, auto&& io) {
        io(self.lobbyVersion, self.gameVersion, self.userId, self.password);
    }
};
static_assert(wireSize<CMD_GR_LogonByUserID> == 45);

/// 2/1: sit down. At a private table (2/5) the password's bytes take the place of the last one.
struct CMD_GR_UserSitReq {
    static constexpr std::size_t kPasswordOffset = 5;

    std::uint16_t table = kNoTable;
    std::uint16_t chair = kNoChair;
    std::uint8_t passwordLength = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.table, self.chair, self.passwordLength, unused<1>); }
};
static_assert(wireSize<CMD_GR_UserSitReq> == 6);

/// The payload of 2/5: sit down at any chair of a private table.
inline std::string encodePrivateSitRequest(std::uint16_t table, std::string_view password) {
    const CMD_GR_UserSitReq request{.table = table, .passwordLength = static_cast<std::uint8_t>(password.size())};
    return encodeRecord(request).erase(CMD_GR_UserSitReq::kPasswordOffset).append(password, 0, request.passwordLength);
}

struct tagUserScore {
    std::int32_t beans = 0;
    std::int32_t won = 0;
    std::int32_t lost = 0;
    std::int32_t drawn = 0;
    std::int32_t fled = 0;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.beans, unused<8>, self.won, self.lost, self.drawn, self.fled, unused<4>);
    }
    void reset() { *this = {}; }
    std::int64_t gamesPlayed() const { return std::int64_t{won} + lost + drawn + fled; }
};
static_assert(wireSize<tagUserScore> == 32);

/// 2/100: a user who is at the table, or the own user on logging on.
struct tagUserInfoHead {
    std::uint32_t userId = 0;
    FixedText<32> nickname;
    std::uint8_t gender = 0;  ///< kGenderFemale; anything else is male
    std::uint16_t chair = kNoChair;
    UserStatus status{};
    tagUserScore score;

    static constexpr void fields(auto& self, auto&& io) {
        io(unused<4>, self.userId, unused<20>, self.nickname, self.gender, unused<5>, self.chair, self.status,
           unused<3>, self.score, unused<64>);
    }
};
static_assert(wireSize<tagUserInfoHead> == 168);

/// 2/101: a user sat down, got ready, went offline or left.
struct CMD_GR_UserStatus {
    std::uint32_t userId = 0;
    std::uint16_t table = kNoTable;
    std::uint16_t chair = kNoChair;
    UserStatus status{};

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.table, self.chair, self.status); }
};
static_assert(wireSize<CMD_GR_UserStatus> == 9);

/// 2/102: a user's new score.
struct CMD_GR_UserScore {
    std::uint32_t userId = 0;
    tagUserScore score;

    static constexpr void fields(auto& self, auto&& io) { io(unused<4>, self.userId, self.score); }
};
static_assert(wireSize<CMD_GR_UserScore> == 40);

enum ChatKind : std::int32_t { CHAT_EMOTION = 1, CHAT_TALK = 2, CHAT_TEXT = 3 };

/// 2/200, both ways: the server passes it on to the whole table, the sender included.
struct tagUserChat {
    std::int16_t value = 0;  ///< the emotion's number, the phrase's position or the text's full length
    ChatKind kind{};
    std::uint32_t sender = 0;
    FixedText<128> text;  ///< UTF-8

    static constexpr void fields(auto& self, auto&& io) {
        io(self.value, unused<2>, self.kind, self.sender, unused<4>, self.text);
    }
};
static_assert(wireSize<tagUserChat> == 144);

/// Who wrote a speaker line.
enum SpeakerType : std::uint16_t { kSpeakerUser = 1, kSpeakerSystem = 2 };

/// 2/302: the head of a speaker line. The text follows it.
struct CMD_GR_SpeakerHead {
    std::uint16_t type = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.type, unused<2>); }
};
static_assert(wireSize<CMD_GR_SpeakerHead> == 4);

/// 10/100
struct CMD_GR_SystemMessage {
    /// With all of these bits in its type, the message says that the administrator removes the user from the room.
    static constexpr std::uint16_t kRemoval = 0x4003;
    static constexpr bool isRemoval(int messageType) { return (messageType & kRemoval) == kRemoval; }

    std::uint16_t type = 0;
    std::uint16_t length = 0;
    FixedText<1024> text;

    static constexpr void fields(auto& self, auto&& io) { io(self.type, self.length, self.text); }
};
static_assert(wireSize<CMD_GR_SystemMessage> == 1028);

/// 101/1: ask for the state of the table.
struct CMD_GF_Request {
    static constexpr void fields(auto&, auto&& io) { io(unused<1>); }
};
static_assert(wireSize<CMD_GF_Request> == 1);

/// 101/101
struct CMD_GF_GameStatus {
    static constexpr std::uint8_t kWaitingForReady = 0;

    std::uint8_t status = kWaitingForReady;

    static constexpr void fields(auto& self, auto&& io) { io(self.status); }
};
static_assert(wireSize<CMD_GF_GameStatus> == 1);

/// 101/300: where the moving text starts in the payload.
inline constexpr std::size_t kMovingTextOffset = 4;
