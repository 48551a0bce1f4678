#pragma once

#include "lobby/help/FeedbackPage.h"

/// The help page and its three tabs: feedback, and two pages of the web host.
class HelpPage : public LobbyPage {
public:
    HelpPage(LobbyContext& context, FeedbackPage& feedback);

    void addRoutes(ClickRouter& router) override;
    void onNotify(int notifyId, int index) override;

private:
    void showFeedbackTab();
    void showWebTab(std::string_view tab, std::string_view path);

    FeedbackPage& m_feedback;
    engine::Node& m_layer;
};
