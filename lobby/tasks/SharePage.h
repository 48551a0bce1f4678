#pragma once

#include <cstdint>
#include <string>

#include "lobby/tasks/AwardPage.h"

struct ShareTask;

/// Sharing the game: every share button of the lobby, the texts that the server gives for them, and the four tasks
/// that pay for one share a day.
class SharePage : public LobbyPage {
public:
    SharePage(LobbyContext& context, AwardPage& awards);

    void addRoutes(ClickRouter& router) override;
    void onConfig(std::string_view key, const std::string& value) override;
    void onNotify(int notifyId, int index) override;

    void onRespGetUserQueryConfigResult(std::uint32_t userId, const std::string& setting);
    /// The web page that a pop notice may lead to; empty until the server has named one.
    const std::string& webUrl() const { return m_strWebUrl; }

    /// Shows the share tasks, or has the game tasks move up into their place when the server has switched them off.
    void SetShowTaskShareItems();
    /// Gives each share task the button that suits what the player has done today.
    void refreshRows();
    /// Closes the task that the award belongs to, if it is one of these.
    void onAwardTaken(std::uint32_t awardId);
    static bool hasSharedOnWeChatToday();

private:
    void SendShare(int kind) const;
    void OnTaskFinish(const ShareTask& task);
    void showButtons(const ShareTask& task, std::string_view state);

    AwardPage& m_awards;
    engine::Node& m_panel;
    bool m_bShareTaskOn = false;
    /// The task whose share the Java side has yet to report as finished.
    const ShareTask* m_pCurWx = nullptr;

    std::string m_strShareTitle;
    std::string m_strShareText;
    std::string m_strShareUrl;
    std::string m_strSharePicWx;
    std::string m_strSharePicQq;
    std::string m_strWebUrl;
};
