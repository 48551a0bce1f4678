#pragma once

#include <string>

#include "runtime/session/GameRecords.h"
#include "runtime/session/ResultCodes.h"
#include "runtime/util/Payload.h"

/// Hears everything that happens on the game connection. Chairs arrive as the server sent them: only the table
/// knows how many it has.
class IGame {
public:
    virtual ~IGame() = default;

    virtual void OnRespConnectGame(int code, const std::string& text) = 0;
    virtual void OnRespReConnectGame(int code, const std::string& text) = 0;
    /// The logon is complete (code 0), or was refused with the server's code and gb2312 text.
    virtual void OnRespStartGame(int code, const std::string& text) = 0;
    /// The text is gb2312; `length` is what the server states, not the text's size.
    virtual void OnRepSystemMessage(int type, const std::string& text, int length) = 0;
    virtual void OnRespUserCome(const tagUserInfoHead& user) = 0;
    virtual void OnRespUserStatus(const CMD_GR_UserStatus& status) = 0;
    /// The other messages of GameMain::kUser: scores, chat, a refused seat.
    virtual void OnRespUserFromGame(std::uint16_t sub, Payload payload) = 0;
    virtual void OnRespGame(std::uint16_t sub, Payload payload) = 0;
    virtual void OnRespFrame(std::uint16_t sub, Payload payload) = 0;
    /// The text is UTF-8.
    virtual void OnRespUserSpeakMsg(std::uint16_t type, const std::string& text) = 0;
};
