#pragma once

#include <optional>
#include <string>

#include "engine/graphics/PicturesAhead.h"
#include "framework/table/ChatBubbles.h"
#include "framework/table/ChatPanel.h"
#include "framework/table/GameEar.h"
#include "framework/table/GameLink.h"
#include "framework/table/HandFollowUps.h"
#include "framework/table/InfoCard.h"
#include "framework/table/NetworkWatch.h"
#include "framework/table/Players.h"
#include "framework/table/Seats.h"
#include "framework/table/SettingsDialog.h"
#include "framework/table/SpeakerBar.h"
#include "framework/table/TableButtons.h"
#include "framework/table/TableTips.h"
#include "framework/table/TitleBar.h"
#include "framework/table/uiMain.h"
#include "framework/ui/jishiqi.h"
#include "framework/ui/uiCard.h"
#include "runtime/session/IGame.h"

/// What all tables do alike: they load their resources, connect, log on and sit down, keep and show the players, chat,
/// watch the network, and leave. A game says what it is in a TableSetup, handles its own messages, and fills in the
/// hooks.
class uiGameCommon : public uiMain, public IGame, private NetworkWatch::Table {
public:
    /// The value of a turn clock at whose end the server owes a message. When it runs out before the play has
    /// begun, the player is taken to have gone.
    static constexpr char kTurnClock[] = "TIMER_POWER";
    /// The value of the clock of a step that the server closes: at its end the next step is owed, and nobody leaves.
    static constexpr char kStepClock[] = "UpdatePower";
    static constexpr int kReadySeconds = 15;

    int GetMaxPlayer() const { return m_setup.seats; }
    int ChairToLocation(int chair) const { return m_players.ChairToLocation(chair); }
    int LocationToChair(int location) const { return m_players.LocationToChair(location); }
    const tagUserInfoHead* GetPlayerData(std::uint32_t userId) const { return m_players.byUserId(userId); }
    const tagUserInfoHead* getPlayerByLocalChair(int location) const { return m_players.byLocation(location); }

    Players& players() { return m_players; }
    const Players& players() const { return m_players; }
    const Seats& seats() const { return m_seats; }
    const SettingsDialog& settings() const { return m_settings; }
    TitleBar& titleBar() { return m_titleBar; }
    /// Called off here at every connection and when the table is left; a game calls them off when a hand begins.
    HandFollowUps& followUps() { return m_followUps; }

    bool isHandRunning() const { return m_iGameStatus == kHandRunning; }
    void setHandRunning(bool running) { m_iGameStatus = running ? kHandRunning : 0; }

    void showPlayerTag(int location, FACE_TAG tag, SHOW_TYPE how = SHOW_ON) const {
        m_seats.showPlayerTag(location, tag, how);
    }
    virtual void ShowPlayerInfo(bool show, const tagUserInfoHead& player);
    virtual void ShowPlayerReady(bool ready, int chair);
    /// Refreshes the figures on the information card; false when the table has no such player.
    bool UpdatePlayerInfo(std::uint32_t userId);
    void showPlayerInfoDlg(int location);

    void ShowTextTip(bool show, const std::string& text) final { m_tips.ShowTextTip(show, text); }
    void ShowMovingText(const std::string& text) { m_tips.ShowMovingText(text); }

    /// What a game's turn clocks report to.
    jishiqi::Callback clockCallback();

    /// Sends a request that the server answers, and waits for that.
    void ask(CommandWord main, CommandWord sub, std::string_view payload = {});
    void ask(CommandWord main, CommandWord sub, const WireRecord auto& record) { ask(main, sub, encodeRecord(record)); }
    void sendReady();
    /// Asks for a seat at another table, and then for that table's state, unless an earlier ask has had no seat for an
    /// answer yet: false then.
    bool askForAnotherTable();

    /// Leaves at once between hands, and asks first during one.
    virtual void OnButtonLeave();

    const TableButtons& buttons() const { return m_buttons; }
    void onClicked(engine::Widget& sender, const std::string& name) final;

    void OnRespConnectGame(int code, const std::string& text) final;
    void OnRespReConnectGame(int code, const std::string& text) final;
    void OnRespStartGame(int code, const std::string& text) override;
    void OnRepSystemMessage(int type, const std::string& text, int length) final;
    void OnRespUserCome(const tagUserInfoHead& user) final;
    void OnRespUserStatus(const CMD_GR_UserStatus& change) override;
    void OnRespUserFromGame(std::uint16_t sub, Payload payload) override;
    /// Calls `onGameMessage`, and then calls off the deadline.
    void OnRespGame(std::uint16_t sub, Payload payload) final;
    void OnRespFrame(std::uint16_t sub, Payload payload) final;
    void OnRespUserSpeakMsg(std::uint16_t type, const std::string& text) final;

protected:
    explicit uiGameCommon(TableSetup setup);

    /// Loads the sheets, the sounds and the layout, builds the common parts and starts the music. An override calls
    /// this one first.
    bool OnCreate() override;
    void OnUpdate(float seconds) override;
    void onEnter() override;
    void onExit() override;

    // What every game fills in.

    virtual void onGameMessage(std::uint16_t sub, Payload payload) = 0;
    /// Those beyond the ones that all tables have.
    virtual TableButtons ownButtons() = 0;
    /// Clears the game away before each logon. The players and their nicknames are forgotten already.
    virtual void ResetToReconnect() = 0;
    /// The server says that no hand runs: offer to get ready.
    virtual void onWaitingForReady() = 0;
    /// Another player has left that seat, which is hidden already.
    virtual void onPlayerLeft(int location) = 0;
    /// Starts the own clock, with the value kTurnClock.
    virtual void startOwnClock(int seconds) = 0;
    virtual void stopOwnClock() = 0;
    /// When a turn clock runs out before that, the player is taken to have gone, and leaves.
    virtual bool hasPlayBegun() const = 0;

    // Where a game may differ.

    /// The connection has just broken. "tuoguanPanel" is hidden already.
    virtual void onConnectionLost() {}
    /// A player's record has come, or the score in it has changed. The information card reads it when it opens.
    virtual void showBalance(const tagUserInfoHead& /*player*/) {}
    virtual void onPlayerOffline(int location) { showPlayerTag(location, TAG_OFFLINE); }
    /// Whether "btn_ready" shows when the player has sat down.
    virtual bool mayGetReady() const { return true; }
    /// In base scores, for a game whose leave question names it.
    virtual std::optional<int> leavePenalty() const { return std::nullopt; }
    virtual int serverKind() const { return m_setup.kindId; }
    virtual void sitDown();

    /// Goes back to the lobby of the player's own accord.
    void leaveRoom(bool tellServer);
    void openChat() { m_chatPanel.open(); }
    /// A node of the layout that the game fills with cards of that size only later: their sheet is decoded ahead at
    /// the scale at which the node draws them.
    void decodeCardsAheadIn(std::string_view holder, uiCard::cardResourceType cards);

private:
    static constexpr int kHandRunning = 100;

    TableButtons commonButtons();
    void decodeAhead();
    void hideMessageBox();
    void onChat(const tagUserChat& chat);

    void connect();
    void startOver();
    void logOn();
    void redial() final;
    void hangUp() final;
    void abandon(const std::string& reason) final;
    void leave(const std::string& reason) final;
    void sayOnParting(const std::string& reason);
    void heardFromServer();
    void readyWaitIsOver();
    void returnToLobby();

    void onUserLeft(std::uint32_t userId);
    void onUserSeated(const CMD_GR_UserStatus& change);
    void showAllPlayers(bool playingCountsAsReady);
    void hideAllPlayers();
    engine::Widget& readyButton() const;

    const TableSetup m_setup;
    Players m_players{m_setup.seats};
    Seats m_seats{*this, m_setup};
    NetworkWatch m_watch{*this};
    GameEar m_ear{*this, [this] { heardFromServer(); }};
    TableTips m_tips{*this};
    InfoCard m_infoCard{*this};
    SettingsDialog m_settings{*this};
    TitleBar m_titleBar{*this};
    SpeakerBar m_speakerBar{*this};
    TalkList m_talkList = readTalkList(m_setup.talkElement);
    ChatPanel m_chatPanel{*this};
    ChatBubbles m_chatBubbles{m_seats};
    TableButtons m_buttons;
    HandFollowUps m_followUps{*this};
    engine::PicturesAhead m_picturesAhead{*this};

    int m_iGameStatus = 0;
    bool m_bSitDownAsked = false;
    bool m_bTableAsked = false;
    bool m_bLeaving = false;
};
