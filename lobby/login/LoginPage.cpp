#include "lobby/login/LoginPage.h"

#include "framework/ui/UpdatePlan.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/services/CLoginServerDataMgr.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/services/ReplyLedger.h"
#include "runtime/services/WireText.h"
#include "runtime/session/ILobby.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

namespace {

constexpr std::uint32_t kNetCheckMs = 5000;
constexpr std::uint32_t kLoginSoonMs = 1000;
constexpr std::uint32_t kLoginAfterNoNetworkMs = 4000;
constexpr std::uint32_t kLoginRetryMs = 10000;
/// How long the server may owe an answer before the connection is taken as dead. A living one answers in a second,
/// and a slow one within its stalls of some seconds; the lists give up their own waits well before.
constexpr std::uint32_t kLongestAnswerMs = 25000;
constexpr char kLostText[] = "连接断开，系统正在为您重新连接，请稍候。您也可选择手工登录。";

CLoginServerDataMgr& loginManager() {
    return *CLoginServerDataMgr::sharedCLoginServerDataMgr();
}

/// The major version in the high word, the minor in the low.
std::uint32_t clientVersion() {
    return CBaseFunc::ston(kMajorVersion) << 16 | CBaseFunc::ston(kMinorVersion);
}

bool hasPassed(std::uint32_t tick) {
    return static_cast<std::int32_t>(GetTickCount() - tick) > 0;
}

}  // namespace

void LoginPage::addRoutes(ClickRouter& router) {
    router.hides("btn_dibao_ok", node("msgBoxDibao")).needsNetwork();
}

void LoginPage::onEnter() {
    ReplyLedger::shared().clear();  // nothing is answered to what was asked before the table
    m_context.showLoading(true);
    loginIn(kLoginSoonMs);
}

void LoginPage::onUpdate() {
    giveUpASilentConnection();
    watchNetwork();
    if (!m_iLoginDueTick || !hasPassed(*m_iLoginDueTick)) return;
    if (!SysFunc::GetCurNet().connected()) return loginIn(kLoginRetryMs);
    m_iLoginDueTick.reset();
    LoginAuto();
}

void LoginPage::onConfig(std::string_view key, const std::string& value) {
    if (key == "sj") m_context.player().m_strBindBonus = value;
}

void LoginPage::watchNetwork() {
    if (m_iNetCheckTick && GetTickCount() - *m_iNetCheckTick < kNetCheckMs) return;
    m_iNetCheckTick = GetTickCount();
    if (SysFunc::GetCurNet().connected()) return;
    m_context.showLoading(true);
    loginIn(kLoginAfterNoNetworkMs);
}

// A path that has died on a phone network still takes what is written to it, and says nothing. The answer that the
// server owes for longest tells: when it is that late, the connection is closed and dialled again as after a drop.
void LoginPage::giveUpASilentConnection() {
    const std::optional<std::uint32_t> waited = ReplyLedger::shared().longestWait();
    if (!waited || *waited <= kLongestAnswerMs) return;
    SysFunc::PrintLog(GetFormatString("LoginPage: no answer for %u ms, the login connection is dead", *waited));
    if (g_lpLobby) g_lpLobby->DisconnectLoginServer();
    ReplyLedger::shared().closed();
    onConnectionLost();
    // A first login that was never answered is told too: the player has waited long enough.
    if (!m_context.player().hasEverLoggedIn() && m_iFormMode == FormMode::kNone) {
        m_context.ShowMessageBox(true, kLostText);
    }
}

void LoginPage::loginIn(std::uint32_t milliseconds) {
    m_iLoginDueTick = GetTickCount() + milliseconds;
}

void LoginPage::LoginAuto() {
    LobbyPlayer& player = m_context.player();
    if (player.m_iLoginState == LoginState::kLoggedIn) player.m_iLoginState = LoginState::kLoggedOut;
    CheckLoginIP();
    ReadLocalUserInfo();
    if (player.account.empty() || player.password.empty()) return loginManager().LoginGuest();
    loginManager().LoginAuto(player.account, player.password);
}

void LoginPage::Login() {
    const LobbyPlayer& player = m_context.player();
    CheckLoginIP();
    if (player.account.empty()) return m_context.ShowMessageBox(true, "请输入用户名");
    if (player.password.empty()) return m_context.ShowMessageBox(true, "请输入密码");
    loginManager().LoginAuto(player.account, player.password);
}

void LoginPage::CheckLoginIP() {
    const std::vector<std::string> address = CBaseFunc::stovs(SysFunc::GetLoginIP(), "|");
    if (address.size() == 2) loginManager().SetAddress(address[0], CBaseFunc::ston(address[1]));
}

void LoginPage::ReadLocalUserInfo() {
    m_context.player().account = SysFunc::LoadStringData(stored::kAccount);
    m_context.player().password = SysFunc::LoadStringData(stored::kPasswordMd5);
}

void LoginPage::OnRespConnectLogin(int code) {
    if (code == kSessionDisconnected) return onConnectionLost();
    m_iLoginDueTick.reset();  // or the automatic login would later cut off the one that the player has just begun
    for (LobbyPage* page : m_context.pages()) page->onConnected();
}

void LoginPage::onConnectionLost() {
    LobbyPlayer& player = m_context.player();
    player.m_iLoginState = player.hasEverLoggedIn() ? LoginState::kReconnecting : LoginState::kLoggedOut;
    if (!SysFunc::GetCurNet().connected()) {
        m_context.ShowMessageBox(true, "系统检测到您网络不稳定，请检查您的网络连接。");
        m_context.showLoading(false);
        for (LobbyPage* page : m_context.pages()) page->onNetworkLost();
    } else if (!player.hasEverLoggedIn()) {
        return loginIn(kLoginSoonMs);
    } else if (m_iFormMode == FormMode::kNone) {
        m_context.ShowMessageBox(true, kLostText);
    }
    loginIn(kLoginRetryMs);
}

void LoginPage::OnRespReConnectLogin() {
    if (!m_context.player().hasEverLoggedIn()) LoginAuto();
}

void LoginPage::OnRespLogin(int code, const st_Login& login) {
    m_context.showLoading(false);
    LobbyPlayer& player = m_context.player();
    player.login = login;
    player.m_iLoginState = code == kSessionOk ? LoginState::kLoggedIn : LoginState::kLoggedOut;
    if (!m_context.IsLogin()) return m_context.ShowMessageBox(true, fromWire(login.message));

    ReadLocalUserInfo();
    for (LobbyPage* page : m_context.pages()) page->onLoggedIn();
    m_context.setBalance(LobbyContext::balance());
    if (login.reliefAmount > 0) showRelief(login);
    CUserCenter::sharedCUserCenter()->ToGetUserQueryConfigReq(LobbyContext::userId(), clientVersion(), 0,
                                                              SysFunc::GetChannel());
}

void LoginPage::showRelief(const st_Login& login) {
    engine::Node& box = node("msgBoxDibao");
    const engine::Node& panel = box.get("dibaoDlg/dibaoPanel");
    panel.get<engine::Text>("Text_welfareLost").setText(GetFormatString("(今日剩余%d次)", login.reliefTimes));
    panel.get<engine::BitmapText>("BitmapFontLabel_56").setText(GetFormatString("x%d", login.reliefAmount));
    box.setVisible(true);
}
