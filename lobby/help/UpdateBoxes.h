#pragma once

#include "lobby/shell/LobbyPage.h"

/// The boxes through which the update checker, uiBase, talks to the player. The Java side does the downloading and
/// installing; the buttons here only start it and call it off.
class UpdateBoxes : public LobbyPage {
public:
    explicit UpdateBoxes(LobbyContext& context);

    void addRoutes(ClickRouter& router) override;

    // The whole application
    void ShowUpdateMessageBox(bool show, bool required);
    void ShowUpdateProgressBox(bool show, int percent);

    // A sub-package
    void ShowSubUpdateBox(int sub, int sizeKB, bool required);
    void ShowSubProgressBox(bool show, int percent);
    void ShowSubInstallBox();
    void ShowSubLoading(bool show);
    void ShowSubRestartTips(bool show);

private:
    void addPackageRoutes(ClickRouter& router);
    void addSubPackageRoutes(ClickRouter& router);
    void endUnlessOptional() const;
    void postponeSubUpdate();
    /// Shows one of the sub-package's three panels, or one of the three stages inside the first.
    engine::Node& showSubPanel(std::string_view name);
    engine::Node& showSubStage(std::string_view name);

    engine::Node& m_offer;
    engine::Node& m_progress;
    engine::Node& m_subUpdate;
};
