#pragma once

#include <string>

#include "runtime/session/PrivateRoomRecords.h"
#include "runtime/session/ResultCodes.h"
#include "runtime/util/Payload.h"

/// The result of a login or registration. A refusal fills in only the message and the code.
struct st_Login {
    std::string message;  ///< gb2312
    std::string account;  ///< gb2312
    std::string password;
    std::string nickname;  ///< UTF-8
    int code = kSessionOk;
    int guest = 0;
    int reliefAmount = 0;
    int reliefTimes = 0;
};

/// Hears everything that happens on the login connection.
class ILogin {
public:
    virtual ~ILogin() = default;

    virtual void OnRespConnectLogin(int code, const std::string& text) = 0;
    virtual void OnRespReConnectLogin(int code, const std::string& text) = 0;
    virtual void OnRespLogin(int code, const st_Login& login) = 0;
    virtual void OnRespServerList(int code, const std::string& text) = 0;
    /// The configuration is passed on as received, in gb2312.
    virtual void OnRespServerConfig(int code, const std::string& config) = 0;
    /// A reply of LoginMain::kUser, undecoded.
    virtual void OnRespUserFromLogin(std::uint16_t sub, Payload payload) = 0;
    virtual void OnRespCreateRoomList(const CMD_GP_QuerySelfRep& reply) = 0;
    virtual void OnResCreateSelfRestlt(const CMD_GP_CreateSelfRep& reply) = 0;
    virtual void OnRespCheckPsdResult(const CMD_GP_CheckPwdSelfRep& reply) = 0;
};
