#pragma once

#include "lobby/login/Availability.h"
#include "lobby/login/LoginPage.h"
#include "lobby/login/SexChoice.h"

/// The account centre's form for a new nickname or sex. A change shows once the player is logged in afresh.
class ModifyPage : public LobbyPage {
public:
    ModifyPage(LobbyContext& context, LoginPage& login, Availability& availability);

    void addRoutes(ClickRouter& router) override;

    void ShowModifyUserInfo(bool show);
    void OnModifyUserInfo(const CMD_GP_ModifyUserInfoRep& reply);

private:
    /// Empty when the box holds no other than the present one.
    std::string newNickname() const;
    void checkNickname();
    void SaveModifyUserInfo();

    LoginPage& m_login;
    Availability& m_availability;
    engine::Node& m_panel;
    engine::EditBox& m_nicknameBox;
    SexChoice m_sex;
    CheckedText m_nickname;
};
