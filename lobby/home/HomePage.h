#pragma once

#include "lobby/shell/LobbyPage.h"

/// What stands around the games on the lobby's first page: the player's name and beans, the row of feature buttons
/// with the marks that the server switches on, and the dialogs that belong to no feature.
class HomePage : public LobbyPage {
public:
    explicit HomePage(LobbyContext& context);

    void addRoutes(ClickRouter& router) override;
    void onLoggedIn() override { showPlayer(); }
    void onConfig(std::string_view key, const std::string& value) override;

    void showPlayer();
    /// Asks whether to quit; a guest is offered an upgrade of the account first.
    void ShowExit();
    void hideExit();

private:
    void offerInvitations();
    void showPromotion(int pauseSeconds);
    void PlayDiceAction();
    void PlayCuXiaoAction(int pauseSeconds);

    engine::Node& m_panel;
};
