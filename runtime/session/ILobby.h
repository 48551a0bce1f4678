#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/net/CommandWord.h"
#include "runtime/session/GameKinds.h"
#include "runtime/session/LoginRecords.h"

class IGame;
class ILogin;

/// The one way to the login connection and the game connection, and the keeper of the server list.
///
/// A connection request tells its sink the outcome before it returns; messages reach the sinks from inside OnUpdate.
/// A sink may send, connect and disconnect from inside any event.
class ILobby {
public:
    struct ServerPlace {
        int kind = 0;
        int position = -1;  ///< in the whole list
    };

    /// The process's lobby object, created by the first call.
    static ILobby* CreateLobby();
    static void ReleaseLobby(ILobby* lobby);

    virtual ~ILobby() = default;

    virtual void SetLogin(ILogin* sink) = 0;
    virtual ILogin* GetLogin() const = 0;
    virtual void SetGame(IGame* sink) = 0;
    virtual IGame* GetGame() const = 0;

    /// Polls both connections. Called once a frame, with the frame's length in seconds.
    virtual void OnUpdate(float dt) = 0;

    /// An empty host stands for the remembered address or, failing that, the packaged one.
    virtual bool ConnectLoginServer(const std::string& host, int port) = 0;
    virtual void DisconnectLoginServer() = 0;

    /// Chooses which of a kind's servers the next ConnectGameServer dials.
    virtual void SetStartGame(int index) = 0;
    /// When there is no such server it returns false and the sink hears nothing.
    virtual bool ConnectGameServer(int kind) = 0;
    virtual void DisconnectGameServer() = 0;

    virtual void Send2Lobby(CommandWord main, CommandWord sub, std::string_view payload = {}) = 0;
    virtual void Send2Game(CommandWord main, CommandWord sub, std::string_view payload = {}) = 0;

    void Send2Lobby(CommandWord main, CommandWord sub, const WireRecord auto& record) {
        Send2Lobby(main, sub, encodeRecord(record));
    }
    void Send2Game(CommandWord main, CommandWord sub, const WireRecord auto& record) {
        Send2Game(main, sub, encodeRecord(record));
    }

    /// Asks the game server for any free seat.
    virtual void ExchangeSeat() = 0;

    virtual std::vector<tagGameServer> GetServerList() const = 0;
    virtual std::vector<tagGameServer> GetServerListByKindid(int kind) const = 0;
    /// Kind 0 and position -1 when no server has that id.
    virtual ServerPlace GetKindIdByServerId(int serverId) const = 0;
    /// The server at `index` among those of the kind.
    virtual std::optional<tagGameServer> GetServerIndexInfo(int kind, int index) const = 0;
};

/// Null until the lobby's UI has been created.
inline ILobby* g_lpLobby = nullptr;
