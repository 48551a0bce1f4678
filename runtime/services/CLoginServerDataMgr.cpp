#include "runtime/services/CLoginServerDataMgr.h"

#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/services/CExchange.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/services/ReplyLedger.h"
#include "runtime/services/SharedInstance.h"
#include "runtime/services/WireText.h"
#include "runtime/session/ILobby.h"

CLoginServerDataMgr::Credentials::Credentials(std::string_view name, std::string_view password)
    : account(name), passwordMd5(passwordMd5Text(password)) {}

CLoginServerDataMgr::CLoginServerDataMgr() {
    if (g_lpLobby) g_lpLobby->SetLogin(this);
}

CLoginServerDataMgr* CLoginServerDataMgr::sharedCLoginServerDataMgr() {
    return SharedInstance<CLoginServerDataMgr>::get();
}

void CLoginServerDataMgr::ReleaseCLoginServerDataMgr(CLoginServerDataMgr* manager) {
    if (g_lpLobby && g_lpLobby->GetLogin() == manager) g_lpLobby->SetLogin(nullptr);
    SharedInstance<CLoginServerDataMgr>::release(manager);
}

void CLoginServerDataMgr::SetAddress(std::string_view host, int port) {
    m_strHost = host;
    m_iPort = port;
}

void CLoginServerDataMgr::LoginAuto(std::string_view account, std::string_view password) {
    m_current = {account, password};
    connect(Mode::kAccount);
}

void CLoginServerDataMgr::LoginGuest() {
    connect(Mode::kGuest);
}

void CLoginServerDataMgr::LoginTesting(std::string_view account, std::string_view password) {
    m_testing = {account, password};
    connect(Mode::kTesting);
}

void CLoginServerDataMgr::connect(Mode mode) {
    m_mode = mode;
    if (!g_lpLobby) return;
    g_lpLobby->SetLogin(this);  // in case the lobby object is younger than the manager
    g_lpLobby->ConnectLoginServer(m_strHost, m_iPort);
}

void CLoginServerDataMgr::sendLogin() const {
    CUserCenter& userCenter = *CUserCenter::sharedCUserCenter();
    switch (m_mode) {
        case Mode::kAccount: return userCenter.Login(m_current.account, m_current.passwordMd5);
        case Mode::kGuest: return userCenter.Register("", "", 0);
        case Mode::kTesting: return userCenter.Login(m_testing.account, m_testing.passwordMd5);
    }
}

void CLoginServerDataMgr::remember(const st_Login& login) {
    if (m_mode == Mode::kTesting && toWire(m_testing.account) == login.account) {
        m_current = m_testing;
        m_mode = Mode::kAccount;
    } else if (m_mode == Mode::kGuest && login.guest > 0) {
        m_current = {fromWire(login.account), fromWire(login.password)};
        m_mode = Mode::kAccount;
    }
    SysFunc::SaveStringData(stored::kAccount, m_current.account);
    SysFunc::SaveStringData(stored::kPasswordMd5, m_current.passwordMd5);
}

void CLoginServerDataMgr::OnRespConnectLogin(int code, const std::string&) {
    if (code == kSessionOk) {
        ReplyLedger::shared().opened();
        if (!m_strHost.empty()) {
            SysFunc::SaveStringData(stored::kLoginHost, m_strHost);
            SysFunc::SaveIntData(stored::kLoginPort, m_iPort);
        }
        sendLogin();
    } else {
        ReplyLedger::shared().closed();
    }
    if (m_pListener) m_pListener->OnRespConnectLogin(code);
}

void CLoginServerDataMgr::OnRespReConnectLogin(int code, const std::string&) {
    if (code == kSessionOk) ReplyLedger::shared().opened();
    if (m_pListener && code == kSessionOk) m_pListener->OnRespReConnectLogin();
}

void CLoginServerDataMgr::OnRespLogin(int code, const st_Login& login) {
    ReplyLedger& ledger = ReplyLedger::shared();
    ledger.received(LoginMain::kLogon, code == kSessionOk ? LoginLogonSub::kSuccess : LoginLogonSub::kFailure);
    // A server need not answer anything else on a connection whose login it has refused.
    if (code != kSessionOk) ledger.clear();
    if (code == kSessionOk) remember(login);
    if (m_pListener) m_pListener->OnRespLogin(code, login);
}

void CLoginServerDataMgr::OnRespServerList(int, const std::string&) {
    if (m_pListener) m_pListener->OnRespServerList();
}

void CLoginServerDataMgr::OnRespServerConfig(int code, const std::string& config) {
    if (m_pListener) m_pListener->OnRespServerConfig(code, config);
}

void CLoginServerDataMgr::OnRespUserFromLogin(std::uint16_t sub, Payload payload) {
    ReplyLedger::shared().received(LoginMain::kUser, sub);
    CUserCenter::sharedCUserCenter()->OnRespUser(sub, payload);
    CExchange::sharedCExchange()->OnRespUser(sub, payload);
}

void CLoginServerDataMgr::OnRespCreateRoomList(const CMD_GP_QuerySelfRep& reply) {
    ReplyLedger::shared().received(LoginMain::kServerList, LoginListSub::kQueryRoomsReply);
    if (m_pListener) m_pListener->OnRespCreateRoomList(reply);
}

void CLoginServerDataMgr::OnResCreateSelfRestlt(const CMD_GP_CreateSelfRep& reply) {
    ReplyLedger::shared().received(LoginMain::kServerList, LoginListSub::kCreateRoomReply);
    if (m_pListener) m_pListener->OnCreateSelfCallBack(reply);
}

void CLoginServerDataMgr::OnRespCheckPsdResult(const CMD_GP_CheckPwdSelfRep& reply) {
    ReplyLedger::shared().received(LoginMain::kServerList, LoginListSub::kCheckPasswordReply);
    if (m_pListener) m_pListener->OnCheckSelPsdCallBack(reply);
}
