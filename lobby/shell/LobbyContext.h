#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/Text.h"
#include "framework/ui/uiBase.h"
#include "lobby/shell/ClickRouter.h"
#include "lobby/shell/WebPages.h"
#include "runtime/session/ILogin.h"

class LobbyPage;

/// What the lobby is waiting for. Each list that comes a page at a time waits for its pages apart from the others.
enum OverTimerKind {
    OVERTIMER_ORDER = 1,
    OVERTIMER_PAY,
    OVERTIMER_CHECK_PSD,
    OVERTIMER_CREATE_ROOM,
    OVERTIMER_LABA,
    /// A tap, for the server's check of the text that it needs.
    OVERTIMER_TEXT_CHECK,
    OVERTIMER_RANKING_PAGE,
    OVERTIMER_FEEDBACK_PAGE,
    OVERTIMER_EXCHANGE_RECORDS,
    OVERTIMER_LOTTERY_RECORDS,
    OVERTIMER_ROOM_PAGE,
    OVERTIMER_GOODS,
    OVERTIMER_PACKAGES,
};

enum class LoginState {
    kLoggedIn,
    kLoggedOut,
    /// The login connection was lost after a login, and is dialled again.
    kReconnecting,
};

/// Said while the login connection is dialled again, when it was lost or found dead.
inline constexpr char kReconnectingText[] = "连接断开，系统正在为您重新连接，请稍候。";
/// Said when a page gives up waiting for the server's answer.
inline constexpr char kNoAnswerText[] = "您的网络不给力，请稍后再试。";

/// What the lobby knows of the player beyond the session cache.
struct LobbyPlayer {
    /// The last login result, a refused one included.
    st_Login login;
    /// Logged out until a login succeeds and while one is under way; reconnecting from the loss of the connection
    /// until the next login's result.
    LoginState m_iLoginState = LoginState::kLoggedOut;
    /// What a manual login sends: the remembered account and MD5 text, or what was last typed into a form.
    std::string account;
    std::string password;
    /// The beans that upgrading a guest account earns.
    std::string m_strBindBonus = "5000";

    bool isGuest() const { return login.guest > 0; }
    bool hasEverLoggedIn() const { return !login.account.empty(); }
};

/// All that the lobby's pages share: the root, the routes, the player, and the few displays that any page may use.
class LobbyContext {
public:
    explicit LobbyContext(uiBase& root) : m_root(root), m_router(*this), m_web(root) {}

    uiBase& root() const { return m_root; }
    ClickRouter& router() { return m_router; }
    WebPages& web() { return m_web; }
    LobbyPlayer& player() { return m_player; }

    void addPage(LobbyPage& page) { m_vPages.push_back(&page); }
    const std::vector<LobbyPage*>& pages() const { return m_vPages; }

    bool IsLogin() const { return m_player.m_iLoginState == LoginState::kLoggedIn; }
    bool isReconnecting() const { return m_player.m_iLoginState == LoginState::kReconnecting; }
    static std::uint32_t userId();
    static bool isFemale();
    /// The number of runs of one kind in the server list.
    static int GetServerGroupCount();

    /// Shows a child of the root and hides all the others, dialogs included. Only the update boxes stay, or leaving a
    /// page would be a way round a required update.
    void showAlone(engine::Node& page);
    void showHome();

    /// The web view lies over everything that the lobby draws, so this closes it first.
    void ShowMessageBox(bool show, std::string_view text);
    void showFadeOutTip(std::string_view text);
    /// The Java side could not open the web page that was asked for: says so, and has each page that waited for it
    /// drop its mark.
    void webPageNotOpened();
    /// Only a mark that can be closed is modal. Any other may stay for as long as the network is away.
    void showLoading(bool show, bool closable = false);

    /// Calls `expired` unless the wait is cancelled in time. A new wait takes the place of one of the same kind.
    void startTimeOut(OverTimerKind kind, int seconds, std::function<void()> expired);
    void cancelTimeOut(OverTimerKind kind);

    static std::uint32_t balance();
    /// Caches, stores and shows the balance.
    void setBalance(std::uint32_t beans);
    /// Has the label show the balance from now on.
    void showBalanceIn(engine::Text& label) { m_vBalanceLabels.emplace_back(label); }
    void ReadScoreFromLocal();

    /// Whether the server's function switch of that number, counted from 1, is on.
    bool IsFunctionActive(std::size_t number) const;

    /// The server's function switches: "1" or not, joined by "/".
    std::string m_strFunction;

private:
    uiBase& m_root;
    ClickRouter m_router;
    WebPages m_web;
    LobbyPlayer m_player;
    std::vector<LobbyPage*> m_vPages;
    std::vector<engine::NodeRef<engine::Text>> m_vBalanceLabels;
    std::map<OverTimerKind, engine::NodeRef<>> m_overTimers;
};
