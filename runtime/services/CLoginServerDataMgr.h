#pragma once

#include <string>
#include <string_view>

#include "runtime/services/ILoginListener.h"
#include "runtime/session/ILogin.h"

/// The sink of the login connection. It logs in as soon as the connection opens, remembers the account that got in,
/// and hands everything on: service replies to CUserCenter and CExchange, the rest to its listener.
///
/// Accounts and passwords are given in UTF-8; only CUserCenter converts them. Of a password only its MD5 text is kept.
class CLoginServerDataMgr final : public ILogin {
public:
    CLoginServerDataMgr();

    static CLoginServerDataMgr* sharedCLoginServerDataMgr();
    static void ReleaseCLoginServerDataMgr(CLoginServerDataMgr* manager);

    /// The listener is not owned; null takes it away.
    void SetListener(ILoginListener* listener) { m_pListener = listener; }

    /// The server to ask for. Until a host is set, the lobby object falls back on the addresses that it knows.
    void SetAddress(std::string_view host, int port);

    /// The password is as typed, or a remembered MD5 text.
    void LoginAuto(std::string_view account, std::string_view password);
    /// Registers a new guest account and logs in to it.
    void LoginGuest();
    /// Tries an account, which becomes the current one only when the server accepts it under that very name.
    void LoginTesting(std::string_view account, std::string_view password);

    void OnRespConnectLogin(int code, const std::string& text) override;
    void OnRespReConnectLogin(int code, const std::string& text) override;
    void OnRespLogin(int code, const st_Login& login) override;
    void OnRespServerList(int code, const std::string& text) override;
    void OnRespServerConfig(int code, const std::string& config) override;
    void OnRespUserFromLogin(std::uint16_t sub, Payload payload) override;
    void OnRespCreateRoomList(const CMD_GP_QuerySelfRep& reply) override;
    void OnResCreateSelfRestlt(const CMD_GP_CreateSelfRep& reply) override;
    void OnRespCheckPsdResult(const CMD_GP_CheckPwdSelfRep& reply) override;

private:
    enum class Mode { kAccount, kGuest, kTesting };

    struct Credentials {
        Credentials(std::string_view name = {}, std::string_view password = {});

        std::string account;
        std::string passwordMd5;
    };

    void connect(Mode mode);
    void sendLogin() const;
    void remember(const st_Login& login);

    ILoginListener* m_pListener = nullptr;
    std::string m_strHost;
    int m_iPort = 0;
    Mode m_mode = Mode::kAccount;
    Credentials m_current;
    Credentials m_testing;
};
