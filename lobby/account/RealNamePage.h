#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "lobby/login/AccountForms.h"
#include "lobby/shell/LobbyPage.h"
#include "runtime/services/records/AccountRecords.h"

/// Has the player vouch for the account with a legal name and an ID number, once.
class RealNamePage : public LobbyPage {
public:
    RealNamePage(LobbyContext& context, AccountForms& forms);

    void addRoutes(ClickRouter& router) override;
    void onLoggedIn() override;

    void onRespGetIdCardFinish(const CMD_GP_UserInfoIDCARDRep& reply);
    void onRespGetCommitIdCardFinish(const CMD_GP_UserAuthenticationRep& reply);

private:
    void takeName(const std::string& name);
    void takeIdNumber(const std::string& number);
    void submit();
    void showVerified(bool verified);

    AccountForms& m_forms;
    engine::Node& m_form;
    /// The users of whom the server has told a name.
    std::set<std::uint32_t> m_verifiedUsers;
    // What was typed, if it is valid.
    std::optional<std::string> m_legalName;
    std::optional<std::string> m_idNumber;
};
