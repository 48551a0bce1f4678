#pragma once

#include <cstdint>
#include <optional>

#include "lobby/shell/LobbyPage.h"

/// Which of the account forms the player has opened.
enum class FormMode { kNone, kPhoneLogin, kGuestLogin, kUpgrade, kModifyInfo };

/// Logs the player in and keeps the login alive: the automatic login, the network watch, and the results of both.
class LoginPage : public LobbyPage {
public:
    using LobbyPage::LobbyPage;

    void addRoutes(ClickRouter& router) override;
    void onEnter() override;
    void onUpdate() override;
    void onConfig(std::string_view key, const std::string& value) override;

    /// With the remembered account, or as a new guest when there is none.
    void LoginAuto();
    /// With the player's account and password texts.
    void Login();

    void OnRespConnectLogin(int code);
    void OnRespReConnectLogin();
    void OnRespLogin(int code, const st_Login& login);

    FormMode formMode() const { return m_iFormMode; }
    void setFormMode(FormMode mode) { m_iFormMode = mode; }

private:
    static void CheckLoginIP();
    void ReadLocalUserInfo();
    void loginIn(std::uint32_t milliseconds);
    void watchNetwork();
    void giveUpASilentConnection();
    void onConnectionLost();
    void showRelief(const st_Login& login);

    FormMode m_iFormMode = FormMode::kNone;
    std::optional<std::uint32_t> m_iLoginDueTick;
    std::optional<std::uint32_t> m_iNetCheckTick;
};
