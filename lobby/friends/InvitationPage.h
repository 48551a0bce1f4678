#pragma once

#include "lobby/shell/LobbyPage.h"
#include "runtime/services/IUserCenter.h"

/// Invitations: the player's own code, which is their user id, the friends who have entered it and what that has
/// earned, and the box in which the player may once enter a friend's code. The share buttons are SharePage's.
class InvitationPage : public LobbyPage {
public:
    explicit InvitationPage(LobbyContext& context);

    void addRoutes(ClickRouter& router) override;
    void onConfig(std::string_view key, const std::string& value) override;

    void OnRespUserCanSpread(const CMD_GP_UserCanSpreadRep& reply);
    void OnRespUserGetSpread(const CMD_GP_UserGetSpreadRep& reply);
    void OnRespUserGetSpreaderInfo(const st_SpreaderInfo& info);

private:
    void open();
    void enterCode();
    void showSummary(std::uint32_t friends, std::uint32_t reward);
    void showFriend(std::size_t row, const st_SpreaderInfo::Friend& invited);

    engine::Node& m_page;
    engine::Node& m_codePanel;
    engine::Node& m_sharePanel;
};
