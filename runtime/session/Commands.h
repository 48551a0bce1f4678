#pragma once

// The commands of both connections. The subs of LoginMain::kUser belong to the service clients, those of
// GameMain::kGame to each game. A received number is matched with `switch (GameUserSub{sub})`.

#include <cstdint>

/// The protocol version that every logon and registration states.
inline constexpr std::uint32_t kProtocolVersion = 0x10001;

enum class LoginMain : std::uint16_t { kLogon = 1, kServerList = 2, kUser = 4 };

enum class LoginLogonSub : std::uint16_t { kLogin = 1, kRegister = 3, kSuccess = 100, kFailure = 101 };

enum class LoginListSub : std::uint16_t {
    kGameType = 100,
    kGameKind = 101,
    kStation = 102,
    kServer = 103,
    kListEnd = 104,
    kConfig = 105,
    kCreateRoom = 106,
    kCreateRoomReply = 107,
    kQueryRooms = 108,
    kQueryRoomsReply = 109,
    kCheckPassword = 110,
    kCheckPasswordReply = 111,
};

enum class GameMain : std::uint16_t {
    kLogon = 1,
    kUser = 2,
    kTableStatus = 4,
    kSystem = 10,
    kGame = 100,
    kFrame = 101
};

enum class GameLogonSub : std::uint16_t { kLogon = 2, kAccepted = 100, kFailure = 101, kComplete = 102 };

enum class GameUserSub : std::uint16_t {
    kSitDown = 1,
    kLeave = 4,
    kSitDownPrivate = 5,
    kUserCome = 100,
    kStatus = 101,
    kScore = 102,
    kSitFailed = 103,  ///< the payload is a text
    kChat = 200,
    kSpeaker = 302,
};

enum class GameSystemSub : std::uint16_t { kMessage = 100 };

enum class GameFrameSub : std::uint16_t { kRequest = 1, kReady = 2, kStatus = 101, kMovingText = 300 };
