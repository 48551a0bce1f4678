#pragma once

// The login server's records of main commands 1 and 2. Text is gb2312; passwords are MD5 text.

#include "runtime/session/Commands.h"
#include "runtime/util/Record.h"

/// 1/1: log in to an account.
struct CMD_GP_LogonByAccounts {
    std::uint32_t version = kProtocolVersion;
    FixedText<32> account;
    FixedText<33> password;
    FixedText<33> deviceId;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.version, self.account, self.password, self.deviceId);
    }
};
static_assert(wireSize<CMD_GP_LogonByAccounts> == 102);

/// 1/3: register an account. A guest sends no account, the digest of the empty password and flag 0.
struct CMD_GP_RegisterAccounts {
    std::uint16_t marker = 100;
    std::uint8_t flag = 0;
    std::uint32_t version = kProtocolVersion;
    FixedText<32> channel;
    FixedText<32> account;
    FixedText<33> password;
    FixedText<33> deviceId;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.marker, self.flag, self.version, self.channel, self.account, self.password, self.deviceId);
    }
};
static_assert(wireSize<CMD_GP_RegisterAccounts> == 137);

/// 1/100: the login or registration was accepted.
struct CMD_GP_LogonSuccess_QX {
    FixedText<32> account;
    FixedText<32> nickname;
    FixedText<33> password;
    std::uint8_t gender = 0;  ///< '0' female, '1' male
    std::uint8_t guest = 0;
    std::uint32_t userId = 0;
    std::uint32_t beans = 0;
    std::int32_t reliefAmount = 0;
    std::uint16_t reliefTimes = 0;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.account, self.nickname, self.password, unused<2>, self.gender, self.guest, unused<1>, self.userId,
           unused<8>, self.beans, self.reliefAmount, self.reliefTimes, unused<4>);
    }
};
static_assert(wireSize<CMD_GP_LogonSuccess_QX> == 128);

/// 1/101, from the login server and from game servers alike: the logon was refused.
struct CMD_LogonFailure {
    std::int32_t code = 0;
    FixedText<128> message;

    static constexpr void fields(auto& self, auto&& io) { io(self.code, self.message); }
};
static_assert(wireSize<CMD_LogonFailure> == 132);

/// 2/100
struct tagGameType {
    std::uint16_t sort = 0;
    std::uint16_t typeId = 0;
    FixedText<32> name;

    static constexpr void fields(auto& self, auto&& io) { io(self.sort, self.typeId, self.name); }
};
static_assert(wireSize<tagGameType> == 36);

/// 2/101
struct tagGameKind {
    std::uint16_t kindId = 0;
    FixedText<32> name;
    FixedText<32> secondText;

    static constexpr void fields(auto& self, auto&& io) {
        io(unused<4>, self.kindId, unused<8>, self.name, self.secondText);
    }
};
static_assert(wireSize<tagGameKind> == 78);

/// 2/102
struct tagGameStation {
    FixedText<32> name;

    static constexpr void fields(auto& self, auto&& io) { io(unused<8>, self.name); }
};
static_assert(wireSize<tagGameStation> == 40);

/// 2/103: one room, and the game server that runs it.
struct tagGameServer {
    std::uint16_t sort = 0;
    std::uint16_t kindId = 0;
    std::uint16_t serverId = 0;
    std::uint16_t stationId = 0;
    std::uint16_t port = 0;
    std::uint32_t onlineCount = 0;
    FixedText<32> address;
    FixedText<32> name;
    FixedText<128> rule;  ///< fields joined by "|", the first of them the minimum balance

    static constexpr void fields(auto& self, auto&& io) {
        io(self.sort, self.kindId, self.serverId, self.stationId, self.port, unused<4>, self.onlineCount, self.address,
           self.name, self.rule);
    }
};
static_assert(wireSize<tagGameServer> == 210);

/// 2/105: the lobby's configuration.
struct CMD_GP_ServerConfig {
    FixedText<512> text;

    static constexpr void fields(auto& self, auto&& io) { io(unused<1>, self.text); }
};
static_assert(wireSize<CMD_GP_ServerConfig> == 513);
