#pragma once

#include <string>

#include "runtime/session/ILogin.h"

/// Hears what the login manager passes on. Codes are SessionCodes, and texts are as ILogin describes them.
class ILoginListener {
public:
    virtual ~ILoginListener() = default;

    /// On kSessionOk the login request has been sent already.
    virtual void OnRespConnectLogin(int code) = 0;
    /// The connection was reopened unasked, and nobody is logged in on it.
    virtual void OnRespReConnectLogin() = 0;
    /// On kSessionOk the account has been remembered already.
    virtual void OnRespLogin(int code, const st_Login& login) = 0;
    virtual void OnRespServerList() = 0;
    /// The configuration is still gb2312.
    virtual void OnRespServerConfig(int code, const std::string& config) = 0;

    virtual void OnRespCreateRoomList(const CMD_GP_QuerySelfRep& reply) = 0;
    virtual void OnCreateSelfCallBack(const CMD_GP_CreateSelfRep& reply) = 0;
    virtual void OnCheckSelPsdCallBack(const CMD_GP_CheckPwdSelfRep& reply) = 0;
};
