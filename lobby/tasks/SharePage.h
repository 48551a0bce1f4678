#pragma once

#include <cstdint>
#include <string>

#include "lobby/shell/LobbyPage.h"

struct ShareTask;

/// Sharing the game: every share button of the lobby, the texts that the server gives for them, and the four tasks
/// that pay for one share a day.
class SharePage : public LobbyPage {
public:
    using LobbyPage::LobbyPage;

    void addRoutes(ClickRouter&) override {}

    /// The web page that a pop notice may lead to; empty until the server has named one.
    const std::string& webUrl() const { return m_strWebUrl; }

private:
    std::string m_strWebUrl;
};
