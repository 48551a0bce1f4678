#pragma once

#include "framework/ui/switchBtn.h"
#include "lobby/shell/LobbyPage.h"

/// The mute switch, the version with its update check, and the privacy and agreement pages.
class SettingsPage : public LobbyPage {
public:
    explicit SettingsPage(LobbyContext& context);

    void addRoutes(ClickRouter& router) override;
    void onNotify(int notifyId, int index) override;
    bool onBackKey() override;

private:
    void initSetting();
    void open();
    void goBack();
    void toggleMute();
    /// Turns the switch, and stores silence or the default volumes.
    void setMuted(bool muted);
    static void storeUnlessSet(std::string_view key, std::string_view initial);
    void showChoices(bool show);
    void showDocument(std::string_view path);

    engine::Node& m_page;
    /// Hidden while a web page lies in its place.
    engine::Node& m_choices;
    switchBtn m_muteSwitch;
};
