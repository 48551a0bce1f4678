/*
 * Holds what a session needs between the sockets and the UI: two sinks, the chosen server index
 * and one decoder per connection. A packet goes from OnPacket to a decoder, which calls back one
 * of the CallBack methods here, and that passes it through `tell` to the sink. Sinks should be set
 * before connecting, since the outcome is reported before the connect call returns.
 */
#pragma once

#include "runtime/net/INetManagerCallback.h"
#include "runtime/session/GameEngine.h"
#include "runtime/session/IGame.h"
#include "runtime/session/ILobby.h"
#include "runtime/session/ILogin.h"
#include "runtime/session/LobbyEngine.h"

/// The session layer: it turns the events of the two sockets into calls on the login sink and the game sink.
class CLobby final : public ILobby, public NetEngine::INetManagerCallback {
public:
    ~CLobby() override;

    // The sink is borrowed and never deleted here. Its owner must set null or another sink before
    // destroying it, or the next event calls into a dead object.
    void SetLogin(ILogin* sink) override { m_pLogin = sink; }
    ILogin* GetLogin() const override { return m_pLogin; }
    void SetGame(IGame* sink) override { m_pGame = sink; }
    IGame* GetGame() const override { return m_pGame; }
    // Stored unchecked. It is tested against the server list only when ConnectGameServer runs, and
    // stays in force for later connects too.
    void SetStartGame(int index) override { m_iStartIndex = index; }

    void OnUpdate(float dt) override;

    bool ConnectLoginServer(const std::string& host, int port) override;
    void DisconnectLoginServer() override;
    bool ConnectGameServer(int kind) override;
    void DisconnectGameServer() override;

    using ILobby::Send2Game;
    using ILobby::Send2Lobby;
    // These overrides would hide the overloads of ILobby that take a record, which GameEngine
    // uses; the using-declarations above keep them visible. The empty default payload is available
    // only in calls through ILobby.
    void Send2Lobby(CommandWord main, CommandWord sub, std::string_view payload) override;
    void Send2Game(CommandWord main, CommandWord sub, std::string_view payload) override;
    // Both values are 0xFFFF, which in a seat request leaves the choice to the server.
    void ExchangeSeat() override { m_gameEngine.sitDown(kNoTable, kNoChair); }

    // Returns a copy, so a caller may keep it while the lobby's own list changes.
    std::vector<tagGameServer> GetServerList() const override { return m_lobbyEngine.servers(); }
    std::vector<tagGameServer> GetServerListByKindid(int kind) const override;
    ServerPlace GetKindIdByServerId(int serverId) const override;
    std::optional<tagGameServer> GetServerIndexInfo(int kind, int index) const override;

    void OnConnect(int id) override;
    void OnReconnected(int id) override;
    void OnDisconnect(int id) override;
    void OnPacket(int id, std::uint16_t main, std::uint16_t sub, Payload payload) override;

    // How the decoders reach the sinks. What arrives while a sink is null is dropped.
    void OnLoginLoginCallBack(const st_Login& login) { tell(&ILogin::OnRespLogin, login.code, login); }
    // The payload goes on undecoded, and the sub is all that tells the sink which record to read
    // from it.
    void OnUserLoginCallBack(std::uint16_t sub, Payload payload) { tell(&ILogin::OnRespUserFromLogin, sub, payload); }
    void OnServerConfigLoginCallBack(const std::string& text) { tell(&ILogin::OnRespServerConfig, kSessionOk, text); }
    void OnServerListLoginCallBack() { tell(&ILogin::OnRespServerList, kSessionOk, "完成"); }
    void onResCreateSelfRestltCallBack(const CMD_GP_CreateSelfRep& rep) { tell(&ILogin::OnResCreateSelfRestlt, rep); }
    void onResCheckPsdCallBack(const CMD_GP_CheckPwdSelfRep& rep) { tell(&ILogin::OnRespCheckPsdResult, rep); }
    void OnServerQuerySelfCallBack(const CMD_GP_QuerySelfRep& rep) { tell(&ILogin::OnRespCreateRoomList, rep); }

    void OnLoginGameCallBack(int code, const std::string& text) { tell(&IGame::OnRespStartGame, code, text); }
    void OnUserComeGameCallBack(const tagUserInfoHead& user) { tell(&IGame::OnRespUserCome, user); }
    void OnUserStatusGameCallBack(const CMD_GR_UserStatus& status) { tell(&IGame::OnRespUserStatus, status); }
    void OnGameGameCallBack(std::uint16_t sub, Payload payload) { tell(&IGame::OnRespGame, sub, payload); }
    void OnFrameGameCallBack(std::uint16_t sub, Payload payload) { tell(&IGame::OnRespFrame, sub, payload); }
    void OnUserGameCallBack(std::uint16_t sub, Payload payload) { tell(&IGame::OnRespUserFromGame, sub, payload); }
    void OnSystemGameCallBack(const CMD_GR_SystemMessage& message) {
        tell(&IGame::OnRepSystemMessage, message.type, message.text.str(), message.length);
    }
    void OnUserSpeakerMsgCallBack(std::uint16_t type, const std::string& text) {
        tell(&IGame::OnRespUserSpeakMsg, type, text);
    }

private:
    // The class in the member pointer picks the overload and with it the sink:
    // &ILogin::OnRespServerList can only reach m_pLogin. The sink is looked up at each event, so
    // one that replaces itself during an event does not get the next. Arguments convert to the
    // event's parameter types in the call, so a string made from a literal lives only until the
    // sink returns.
    template <class Event>
    void tell(Event ILogin::*event, const auto&... arguments) {
        if (m_pLogin) (m_pLogin->*event)(arguments...);
    }
    template <class Event>
    void tell(Event IGame::*event, const auto&... arguments) {
        if (m_pGame) (m_pGame->*event)(arguments...);
    }

    void reportConnection(int id, SessionCode code, const std::string& text);

    ILogin* m_pLogin = nullptr;
    IGame* m_pGame = nullptr;
    // -1 means that no server has been chosen; GetServerIndexInfo turns it down.
    int m_iStartIndex = -1;
    LobbyEngine m_lobbyEngine{*this};
    // The engine stores a reference to this very object, so a copied lobby would have an engine
    // that still reports to the first one. It is built before the lobby is complete and must not
    // call it from its constructor.
    GameEngine m_gameEngine{*this};
};
