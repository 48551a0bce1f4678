#pragma once

#include "lobby/news/SpeakerBand.h"
#include "lobby/shell/CheckedText.h"
#include "lobby/shell/LobbyPage.h"
#include "runtime/services/records/SpeakerRecords.h"

/// The speaker: a player pays beans to have a line shown to everybody. The server checks the line as it is typed, and
/// it comes back to the sender as it comes to all others.
class SpeakerPage : public LobbyPage {
public:
    SpeakerPage(LobbyContext& context, TextChecks& checks);

    void addRoutes(ClickRouter& router) override;
    void onConfig(std::string_view key, const std::string& value) override;

    void onRespGetUserSpeakMsgResult(std::uint16_t type, const std::string& text);
    void onRespGetUserCheckLabaResult(int result, const std::string& text);
    void onRespGetUserSendLabaResult(const CMD_GP_UserSendLabaRep& reply);

private:
    void open();
    void RefreshHistoryList();
    void check();
    void send();

    TextChecks& m_checks;
    engine::Node& m_dialog;
    engine::EditBox& m_input;
    /// A line is sent only as the server's check accepted it.
    CheckedText m_line;
    SpeakerBand m_band;

    int m_iLabaCost = 0;
    int m_iLabaCoolSec = 0;
    bool m_bLabaReady = true;
};
