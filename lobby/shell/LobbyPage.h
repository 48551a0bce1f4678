#pragma once

#include <string>
#include <string_view>

#include "lobby/shell/ClickRouter.h"
#include "lobby/shell/LobbyContext.h"

/// One feature of the lobby. Pages are made once the layout is loaded and live as long as it does, so they may keep
/// references to its nodes. Every page hears every hook, in the order in which the pages were made.
class LobbyPage {
public:
    explicit LobbyPage(LobbyContext& context) : m_context(context) { context.addPage(*this); }
    virtual ~LobbyPage() = default;
    LobbyPage(const LobbyPage&) = delete;
    LobbyPage& operator=(const LobbyPage&) = delete;

    virtual void addRoutes(ClickRouter& router) = 0;

    /// The lobby's scene was entered: at the start, and on every return from a game.
    virtual void onEnter() {}
    virtual void onUpdate() {}

    /// The login connection has opened, and the login request has been sent on it.
    virtual void onConnected() {}
    /// The login connection was lost, and the device has no network.
    virtual void onNetworkLost() {}
    /// A login has succeeded. The balance of before is still the stored one.
    virtual void onLoggedIn() {}
    /// One entry of the configuration that the server pushes after each login. The value is UTF-8.
    virtual void onConfig(std::string_view /*key*/, const std::string& /*value*/) {}

    /// A report from the Java side, other than the back key.
    virtual void onNotify(int /*notifyId*/, int /*index*/) {}
    /// The back key was pressed. Unless a page says that it has used the key up, the lobby goes on to close the
    /// full-screen page that is open.
    virtual bool onBackKey() { return false; }

protected:
    /// A node of the lobby's layout.
    template <class T = engine::Node>
    T& node(std::string_view path) const {
        return m_context.root().get<T>(path);
    }

    LobbyContext& m_context;
};
